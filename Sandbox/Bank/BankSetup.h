#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kivo::sandbox {

struct Merchant {
    std::string login = "sandbox_shop";
    std::string apiKey = "sandbox-merchant-api-key";
    std::string name = "Лавка «Тёплый свет»";
    /// With a note, the merchant binds the card that pays and tells the customer so.
    std::optional<std::string> bindingNote;
};

/// A card or a payment account. Paying does not lower its balance, so one setup serves any number of orders.
struct Card {
    std::int64_t id = 0;
    std::string name;
    /// The last four digits.
    std::string number;
    std::int64_t balance = 0;
    bool isPriority = false;
    std::string picture = "card-green";
    /// The points that a purchase earns.
    std::optional<std::string> earnedPoints;
    std::optional<int> linkedAccounts;
};

/// A card that the merchant has bound. The texts are the gateway's own words.
struct BoundCard {
    enum class Review { none, code, bankApp, deny };

    std::string id = "4f6b1c0e-7a52-4d39-9c18-2e5d8b07a3f1";
    std::string number = "4821";
    /// "LOCAL", "DOMESTIC", "INTERNATIONAL" or "UNKNOWN_CARD_REGION".
    std::string region = "LOCAL";
    /// "FORCE_SSL", "AUTO_PAYMENT", "FORCE_TDS", "FORCE_FULL_TDS" or "VERIFY".
    std::optional<std::string> feature = "AUTO_PAYMENT";
    /// "available", "not_available" or "card_blocked". Without one the session has no check result.
    std::optional<std::string> status = "available";
    /// With this, a local card whose feature asks for a check is confirmed by a one-time code.
    bool isBoundThroughBank = true;
    std::optional<bool> hasAdditionalCards = true;
    Review review = Review::none;
    /// The payment answers with the issuer's page, and only that page's form charges the card.
    bool needsThreeDSecure = false;
};

struct InstalmentPlan {
    int parts = 4;
    /// Paid with the first part. A plan with a commission is sent in the gateway's per-product form.
    std::int64_t commission = 0;
    /// The offer's title on the payment screen, and the schedule's.
    std::string title = "Оплата частями";
    std::string scheduleTitle = "График платежей";
    /// The agreement's wording, of which the last words link to its page.
    std::string agreementLead = "Принимаю";
    std::string agreementLink = "условия оплаты частями";
};

struct Banner {
    /// "sbp", "creditCard" or "debitCard".
    std::string type;
    std::string header;
    std::string text;
    /// Appended to a bank app's `utilLink`.
    std::optional<std::string> link;
};

struct AccountHolder {
    std::string firstName = "Анна";
    std::string lastName = "Ветрова";
    std::optional<int> gender = 0;
    std::string phone = "79001234567";

    std::vector<Card> cards = {
        {101, "Норв Классика", "4821", 4'825'050, true, "card-green", "15"},
        {102, "Норв Путешествия", "7305", 1'264'000, false, "card-blue", "45"},
        {103, "Норв Копилка", "1196", 32'000, false, "card-amber"},
    };
    std::vector<Card> paymentAccounts = {{201, "Платёжный счёт", "5540", 2'310'000, true, "account"}};
    std::vector<BoundCard> boundCards = {BoundCard{}};

    /// Whole points, worth a rouble each. They never pay an order's last rouble.
    std::int64_t points = 350;
    InstalmentPlan instalmentPlan;
    std::vector<Banner> banners = {
        {"sbp", "Пополнить карту", "Переводом из другого банка", "transfer"},
        {"creditCard", "Кредитная карта", "120 дней без процентов", "cards/credit"},
        {"debitCard", "Оформите карту Норвбанка", "Выпустим за минуту, и ею сразу можно будет оплатить заказ",
         "cards/debit"},
    };
};

/// One of the bank's apps. Its links are "<scheme>://auth/" and "<scheme>://open/".
struct ListedApp {
    int id = 0;
    std::string name;
    std::string scheme;
    std::string picture = "app-online";
    std::string type = "prom";
};

struct RemoteConfiguration {
    std::map<std::string, bool> toggles = {
        {"allowClickStreamAllCerts", false},
        {"bnpl", true},
        {"cardBalance", true},
        {"compoundWallet", true},
        {"hideLocalSessionId", false},
        {"newCreditCard", true},
        {"newDebitCard", true},
        {"payWithBinding", true},
        {"payWithBonuses", true},
        {"phoneAuth", true},
        {"refresh", true},
        {"retryPayment", false},
        {"saveBank", false},
        {"sbp", true},
        {"sortListCards", true},
        {"swipeToDismissEnabled", true},
        {"tavroBonuses", true},
        {"useCachedCardsList", false},
        {"useClickstream", false},
    };
    std::string activeVersion = "1.0.0";
    std::vector<std::string> deprecatedVersions;
    std::vector<ListedApp> bankApps = {
        {1, "Норвбанк Онлайн", "norvbank", "app-online"},
        {2, "Норвбанк Лайт", "norvlite", "app-lite"},
        {3, "Норвбанк Бета", "norvbeta", "app-beta", "beta"},
    };
    /// Where the phone sign-in returns to in place of the merchant's return URL.
    std::optional<std::string> phoneReturnUrl = "norvid://sign-in/done";
};

/// What the fraud monitoring makes of a step. A review is raised once in a session: after `hint` the step
/// passes when it is repeated, after `code` when a one-time code has been confirmed in between.
enum class Verdict { allow, hint, code, deny, unknownAction };

enum class Instalments { offered, notOffered, planRefused, paymentRefused };

struct Behaviour {
    /// Without a value the sign-in's answer does not say, which means that a code is needed.
    std::optional<bool> needsCode = false;
    int codeAttempts = 3;
    Verdict atSignIn = Verdict::allow;
    Verdict atPayment = Verdict::allow;
    Instalments instalments = Instalments::offered;
    /// A saved sign-in is answered with a new pair of cookies, and the pair that it brought stays valid.
    bool renewsSavedSignIn = false;
};

/// Everything that a test or the demo may change. As it stands, a card payment simply succeeds.
struct BankSetup {
    Merchant merchant;
    AccountHolder customer;
    RemoteConfiguration configuration;
    Behaviour behaviour;
};

/// The values that the bank shares with the SDK through Settings.json. None belongs to a real deployment.
namespace agreed {
inline constexpr auto fingerprintSigningKey = "sandbox";
inline constexpr auto testAuthCode = "7C1E9A40-D25B-4F83-A6E1-93B0C4D7E28F";
inline constexpr auto webClientId = "00000000-0000-4000-8000-000000000000";
inline constexpr auto iftInstalmentKey = "sandbox-instalment-key-ift";
inline constexpr auto instalmentKey = "sandbox-instalment-key";
inline constexpr auto returnDomain = "return.gateway.invalid";
inline constexpr auto testReturnDomain = "test-return.gateway.invalid";
inline constexpr auto sharedKeychainGroup = "org.norv.shared.auth";
} // namespace agreed

/// What the address lookup answers.
inline constexpr auto customerAddress = "203.0.113.24";

} // namespace kivo::sandbox
