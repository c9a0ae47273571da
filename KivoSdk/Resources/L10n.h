#pragma once

#include "KivoSdk/Resources/LocalizedText.h"

/// Every text that the customer or the merchant reads, by table and key: `L10n::Common::payTitle()`.
namespace kivo::L10n {

// clang-format off
/// What screen readers call the controls that show no text.
namespace Accessibility {
inline constexpr QStringView table = u"Accessibility";
inline constexpr LocalizedText<> amountToPay{table, u"amountToPay", u"Сумма к оплате"};
inline constexpr LocalizedText<> closeHint{table, u"closeHint", u"Закрыть подсказку"};
inline constexpr LocalizedText<> loading{table, u"loading", u"Загрузка"};
inline constexpr LocalizedText<> phoneNumber{table, u"phoneNumber", u"Номер телефона"};
inline constexpr LocalizedText<> profile{table, u"profile", u"Профиль"};
inline constexpr LocalizedText<> share{table, u"share", u"Скопировать ссылку"};
}

namespace Alert {
inline constexpr QStringView table = u"Alert";
inline constexpr LocalizedText<> bankAppPickerSubtitle{table, u"bankAppPicker.subtitle",
    u"Не смогли открыть ни одно из приложений банка.\nПожалуйста, выберите другой способ оплаты"};
inline constexpr LocalizedText<1> bankAppPickerTitle{table, u"bankAppPicker.title",
    u"Оплатить со %@\nне получается"};
inline constexpr LocalizedText<> bindingSessionCanceledTitle{table, u"bindingSession.canceled.title",
    u"Заказ был отменён. Оплатить его не получится. Оформите новый заказ"};
inline constexpr LocalizedText<> bindingSessionExpiredTitle{table, u"bindingSession.expired.title",
    u"Время оплаты заказа истекло. Оформите новый заказ и попробуйте оплатить ещё раз"};
inline constexpr LocalizedText<> bindingSessionPaidTitle{table, u"bindingSession.paid.title",
    u"Этот заказ уже оплачен. Оформите новый заказ"};
inline constexpr LocalizedText<> bindingSessionWaitingTitle{table, u"bindingSession.waiting.title",
    u"Обрабатываем оплату. Следите за статусом в Истории в приложении банка"};
inline constexpr LocalizedText<> buttonCloseTitle{table, u"button.close.title", u"Закрыть"};
inline constexpr LocalizedText<> buttonRedirectTitle{table, u"button.redirect.title",
    u"Перейти в приложение"};
inline constexpr LocalizedText<> buttonReturnTitle{table, u"button.return.title", u"Закрыть"};
inline constexpr LocalizedText<2> connectTitle{table, u"connect.title", u"Подключили %@ %@"};
inline constexpr LocalizedText<> errorMainSubtitle{table, u"error.main.subtitle",
    u"Попробуйте ещё раз или выберите другой способ оплаты"};
inline constexpr LocalizedText<> errorMainTitle{table, u"error.main.title", u"Не получилось оплатить"};
inline constexpr LocalizedText<> payErrorTitle{table, u"pay.error.title",
    u"Сервис оплаты частями недоступен. \nОплатите заказ полностью или выберите другой способ оплаты."};
inline constexpr LocalizedText<> payNoInternetSubtitle{table, u"pay.no.internet.subtitle",
    u"Проверьте подключение и попробуйте ещё раз"};
inline constexpr LocalizedText<> payNoInternetTitle{table, u"pay.no.internet.title", u"Нет интернета"};
inline constexpr LocalizedText<> payNoWaitingTitle{table, u"pay.no.waiting.title", u"Платеж в обработке"};
inline constexpr LocalizedText<> payOtherCard{table, u"pay.other.card", u"Оплатить другой картой"};
inline constexpr LocalizedText<> paySuccessTitle{table, u"pay.success.title", u"Успешно оплатили"};
inline constexpr LocalizedText<> payBindingSuccessTitle{table, u"payBinding.success.title",
    u"Оплачено связанной картой"};
inline constexpr LocalizedText<> redirectToAppTitle{table, u"redirect.to.app.title",
    u"Завершите оплату в приложении"};
}

namespace Auth {
inline constexpr QStringView table = u"Auth";
inline constexpr LocalizedText<> buttonAuthByLogout{table, u"button.authByLogout", u"Авторизоваться"};
inline constexpr LocalizedText<> seamlessButtonChangeUserText{table, u"seamless.button.changeUser.text",
    u"Сменить пользователя"};
inline constexpr LocalizedText<1> seamlessButtonLoginText{table, u"seamless.button.login.text",
    u"Войти как %@"};
inline constexpr LocalizedText<1> seamlessSubtitleText{table, u"seamless.subtitle.text",
    u"Мы вас узнали, потому что вы были ранее авторизованы в текущем приложении с помощью %@"};
}

namespace BankAppPicker {
inline constexpr QStringView table = u"BankAppPicker";
inline constexpr LocalizedText<> close{table, u"close", u"Закрыть"};
inline constexpr LocalizedText<> deprecated{table, u"deprecated", u"Не получилось открыть приложение"};
inline constexpr LocalizedText<1> subtitle{table, u"subtitle", u"Разрешите «%@» открыть приложение"};
}

namespace Biometrics {
inline constexpr QStringView table = u"Biometrics";
inline constexpr LocalizedText<> instruction{table, u"instruction",
    u"Приложите палец к сканеру отпечатков,\nчтобы подтвердить, что это вы"};
inline constexpr LocalizedText<> reason{table, u"reason", u"Reason"};
inline constexpr LocalizedText<> retryInstruction{table, u"retryInstruction",
    u"Не получилось распознать отпечаток.\nПриложите палец ещё раз"};
}

namespace Bonuses {
inline constexpr QStringView table = u"Bonuses";
inline constexpr LocalizedText<> tavroBonusMore{table, u"tavro.bonus.more", u"бонусов"};
inline constexpr LocalizedText<> tavroBonusOne{table, u"tavro.bonus.one", u"бонус"};
inline constexpr LocalizedText<> tavroBonusTwo{table, u"tavro.bonus.two", u"бонуса"};
inline constexpr LocalizedText<> tavroConnectionActiveSubtitile{table, u"tavro.connection.active.subtitile",
    u"Сначала списывать бонусы"};
inline constexpr LocalizedText<1> tavroConnectionInactiveSubtitile{table, u"tavro.connection.inactive.subtitile",
    u"У вас %@"};
inline constexpr LocalizedText<> tavroConnectionTitle{table, u"tavro.connection.title",
    u"Сначала списывать бонусы"};
inline constexpr LocalizedText<1> tavroSubtitile{table, u"tavro.subtitile", u"Списать %@"};
}

namespace Cards {
inline constexpr QStringView table = u"Cards";
inline constexpr LocalizedText<> newTitle{table, u"new.title", u"Выпустить карту"};
inline constexpr LocalizedText<> title{table, u"title", u"К оплате"};
}

namespace Common {
inline constexpr QStringView table = u"Common";
inline constexpr LocalizedText<> cancelPayTitle{table, u"cancel.pay.title", u"Отменить оплату"};
inline constexpr LocalizedText<> cancelTitle{table, u"cancel.title", u"Отменить"};
inline constexpr LocalizedText<> connectTitle{table, u"connect.title", u"Подключить"};
inline constexpr LocalizedText<> countryCode{table, u"countryCode", u"7"};
inline constexpr LocalizedText<> linkCopied{table, u"linkCopied", u"Ссылка скопирована"};
inline constexpr LocalizedText<> payFullTitle{table, u"pay.full.title", u"Оплатить полностью"};
inline constexpr LocalizedText<> payTitle{table, u"pay.title", u"Оплатить"};
inline constexpr LocalizedText<> returnTitle{table, u"return.title", u"Закрыть"};
inline constexpr LocalizedText<> tryTitle{table, u"try.title", u"Попробовать ещё раз"};
}

namespace Error {
inline constexpr QStringView table = u"Error";
inline constexpr LocalizedText<> bankAppAuthorizationError{table, u"bank.app.authorization.error",
    u"Не смогли авторизоваться через приложение банка"};
inline constexpr LocalizedText<> bindingCardBlockedTitle{table, u"binding.cardBlocked.title",
    u"Карта заблокирована"};
inline constexpr LocalizedText<> bindingTitle{table, u"binding.title", u"Не удалось оплатить"};
inline constexpr LocalizedText<> bindingTryingTitle{table, u"binding.trying.title",
    u"Исчерпано количество попыток ввода кода"};
inline constexpr LocalizedText<> bnplRejectedTitle{table, u"bnpl.rejected.title",
    u"Вам отказано в оплате частями"};
inline constexpr LocalizedText<> close{table, u"close", u"Клиент закрыл SDK."};
inline constexpr LocalizedText<> configErrorTitle{table, u"configError.title",
    u"Ошибка загрузки конфигурационного файла"};
inline constexpr LocalizedText<> format{table, u"format", u"Некорректный формат запроса/ответа."};
inline constexpr LocalizedText<> geoError{table, u"geo.error",
    u"Добавьте Privacy - Location When In Use Usage Description в Info.plist"};
inline constexpr LocalizedText<> kwHostError{table, u"kwHost.error",
    u"Укажите (InfoPlistKeys.kwHost) в список доверенных Info.plist"};
inline constexpr LocalizedText<> noMoneySubtitle{table, u"noMoney.subtitle",
    u"Пополните карту и\u00A0попробуйте ещё раз"};
inline constexpr LocalizedText<1> noMoneyTitle{table, u"noMoney.title", u"Оплатить со %@ не\u00A0получится"};
inline constexpr LocalizedText<> noPaymentAccountsTitle{table, u"noPaymentAccounts.title",
    u"Для оплаты нужен платёжный счёт"};
inline constexpr LocalizedText<> partpaySubtitle{table, u"partpay.subtitle",
    u"Пожалуйста, выберите другой способ оплаты"};
inline constexpr LocalizedText<> partpayTitle{table, u"partpay.title", u"Оплата частями недоступна"};
inline constexpr LocalizedText<> redirecturiError{table, u"redirecturi.error",
    u"Добавьте Ваш redirectUri в Info.plist (без ://kivo)"};
inline constexpr LocalizedText<> system{table, u"system", u"Системная или внутренняя ошибка."};
inline constexpr LocalizedText<> tavroSubtitle{table, u"tavro.subtitle",
    u"Повторите попытку чуть позже или выберите другой способ оплаты"};
inline constexpr LocalizedText<> tavroTitle{table, u"tavro.title", u"Списание бонусов временно недоступно"};
inline constexpr LocalizedText<> timeout{table, u"timeout", u"Истек таймаут ожидания ответа с сервера."};
inline constexpr LocalizedText<> trying{table, u"trying",
    u"Вы исчерпали попытки ввода кода.\nВыберите другой метод оплаты"};
inline constexpr LocalizedText<> versionSubtitle{table, u"version.subtitle",
    u"Выберите другой способ оплаты."};
inline constexpr LocalizedText<> versionTitle{table, u"version.title", u"Сервис недоступен"};
}

namespace Fake {
inline constexpr QStringView table = u"Fake";
inline constexpr LocalizedText<> title{table, u"title",
    u"Это тестовый режим\nТут происходит авторизация в мобильном приложении банка"};
}

namespace Hints {
inline constexpr QStringView table = u"Hints";
inline constexpr LocalizedText<> allTitle{table, u"all.title",
    u"Не хватает денег для оплаты, но можем предложить вам другие способы"};
inline constexpr LocalizedText<> bnplTitle{table, u"bnpl.title",
    u"Не хватает денег, но можно оплатить частями"};
inline constexpr LocalizedText<> creditTitle{table, u"credit.title",
    u"Не хватает денег для оплаты, но вы можете выпустить кредитку"};
inline constexpr LocalizedText<> notEnouthTitle{table, u"notEnouth.title",
    u"Кажется, не хватает денег на карте"};
inline constexpr LocalizedText<> sbpTitle{table, u"sbp.title",
    u"Не хватает денег для оплаты. Пополните карты через СБП"};
}

namespace Logout {
inline constexpr QStringView table = u"Logout";
inline constexpr LocalizedText<> buttonLogout{table, u"button.logout", u"Выйти из профиля"};
inline constexpr LocalizedText<> buttonLogoutBack{table, u"button.logout.back", u"Вернуться к оплате"};
inline constexpr LocalizedText<> titleFinal{table, u"title.final", u"Выход успешно завершен"};
}

namespace MerchantAlert {
inline constexpr QStringView table = u"MerchantAlert";
inline constexpr LocalizedText<2> paramCount{table, u"param.count",
    u"⛔️ Параметр %@ должен содержать %d символа"};
inline constexpr LocalizedText<> version{table, u"version",
    u"🔔 Вышла новая версия SDK! Обновитесь для получения доступа к новому функционалу"};
}

namespace Otp {
inline constexpr QStringView table = u"Otp";
inline constexpr LocalizedText<> backButtonTitle{table, u"back.button.title", u"Назад"};
inline constexpr LocalizedText<> buttonOtpBack{table, u"button.otp.back", u"Вернуться в магазин"};
inline constexpr LocalizedText<> nextButtonTitle{table, u"next.button.title", u"Продолжить"};
inline constexpr LocalizedText<> placeholderTitle{table, u"placeholder.title", u"Код-подтверждение"};
inline constexpr LocalizedText<> timeButtonRepeatIsActive{table, u"time.button.repeat.isActive",
    u"Отправить повторно"};
inline constexpr LocalizedText<1> timeButtonRepeatIsNotActive{table, u"time.button.repeat.isNotActive",
    u"Отправить повторно через %@ секунд"};
inline constexpr LocalizedText<1> titleLabelMessageTitle{table, u"titleLabel.message.title",
    u"Введите код подтверждения из СМС\n на\u00A0номер %@"};
}

namespace PartPay {
inline constexpr QStringView table = u"PartPay";
inline constexpr LocalizedText<> acceptTitle{table, u"accept.title", u"Подтвердить"};
inline constexpr LocalizedText<> activeButtonTitle{table, u"active.button.title", u"Оплатить частями"};
inline constexpr LocalizedText<> cancelTitle{table, u"cancel.title", u"Отменить"};
inline constexpr LocalizedText<1> commissionTitle{table, u"commission.title",
    u"Комиссия %@ включена в первый платёж"};
inline constexpr LocalizedText<> final{table, u"final", u"Итого"};
inline constexpr LocalizedText<> title{table, u"title", u"Оплата частями"};
}

namespace Payment {
inline constexpr QStringView table = u"Payment";
inline constexpr LocalizedText<> cardsCompoundWalletOne{table, u"cards.compoundWallet.one", u"счетом"};
inline constexpr LocalizedText<1> cardsCompoundWalletTitle{table, u"cards.compoundWallet.title", u" c %@"};
inline constexpr LocalizedText<> cardsCompoundWalletTwo{table, u"cards.compoundWallet.two", u"счетами"};
inline constexpr LocalizedText<1> partCommissionSubtitile{table, u"part.commission.subtitile",
    u" (с комиссией %@)"};
inline constexpr LocalizedText<1> partSubtitile{table, u"part.subtitile", u"из %@"};
inline constexpr LocalizedText<> partSubtitileDateFirstSubtitile{table, u"part.subtitile.date.first.subtitile",
    u"сегодня"};
inline constexpr LocalizedText<1> partSubtitileDateSubtitile{table, u"part.subtitile.date.subtitile",
    u" спишем %@"};
}

namespace PhoneNumber {
inline constexpr QStringView table = u"PhoneNumber";
inline constexpr LocalizedText<> errorNotFullNumber{table, u"error.notFullNumber", u"Введите номер целиком"};
inline constexpr LocalizedText<> title{table, u"title", u"Введите номер телефона"};
}
// clang-format on

} // namespace kivo::L10n
