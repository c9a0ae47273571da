#include "KivoSdk/Services/UserService/ToolCaption.h"

#include "KivoSdk/Resources/Amounts.h"
#include "KivoSdk/Resources/L10n.h"
#include "KivoSdk/Resources/TextHelpers.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

QString linkedAccountsSuffix(qint64 count)
{
    const auto several = L10n::Payment::cardsCompoundWalletTwo();
    const PluralForms forms{.one = L10n::Payment::cardsCompoundWalletOne(), .few = several, .many = several};
    return L10n::Payment::cardsCompoundWalletTitle(appendingPluralForm(QString::number(count), forms));
}

} // namespace

ToolCaption toolCaption(const PaymentTool& tool, PayStrategy strategy,
                        const FeatureToggleService& featureToggle)
{
    const auto name = strategy.usesPaymentAccounts() ? u"Платёжный счёт"_s : tool.productName;
    ToolCaption caption{name, maskedCardNumber(tool)};
    if (featureToggle.isEnabled(Feature::cardBalance))
        caption = {formattedPrice(tool.amountData.amount), name + u' ' + caption.subtitle};
    if (tool.countAdditionalCards && featureToggle.isEnabled(Feature::compoundWallet))
        caption.subtitle += linkedAccountsSuffix(*tool.countAdditionalCards);
    return caption;
}

QString maskedCardNumber(const PaymentTool& tool)
{
    return u"•• "_s + tool.cardNumber;
}

} // namespace kivo
