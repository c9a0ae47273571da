#include "Sandbox/Bank/Routes/Pages.h"
#include "Sandbox/Bank/Routes/Routes.h"

namespace kivo::sandbox {
namespace {

constexpr auto agreementText = R"(
<p>Это учебный документ песочницы. Он ни к чему не обязывает, а деньги в ней не настоящие.</p>
<h2>1. Оплата заказа</h2>
<p>Банк списывает сумму заказа с выбранной карты один раз, после вашего подтверждения.</p>
<h2>2. Оплата частями</h2>
<p>Первая часть списывается сразу, остальные — раз в две недели. График и комиссию вы видите до оплаты.</p>
<h2>3. Возврат</h2>
<p>Если вы вернёте покупку, внесённые деньги придут на ту же карту, а оставшиеся платежи отменятся.</p>
)";

// In English, because the fonts that every PDF viewer has are without Cyrillic.
constexpr auto offerDrawing = R"(0.04 0.48 0.36 rg 0 515 420 80 re f
BT 1 g /F 24 Tf 36 546 Td (NorvID public offer) Tj ET
BT 0.1 g /F 13 Tf 22 TL 36 470 Td (This sample document of the sandbox binds nobody.) Tj T*
(1. You sign in with a code sent to your phone.) '
(2. The shop learns only that the order is paid.) '
(3. You may sign out at any time.) ' ET)";

std::string onePagePdf(const std::string& drawing)
{
    const std::vector<std::string> objects = {
        "<</Type/Catalog/Pages 2 0 R>>",
        "<</Type/Pages/Kids[3 0 R]/Count 1>>",
        "<</Type/Page/Parent 2 0 R/MediaBox[0 0 420 595]/Contents 4 0 R/Resources<</Font<</F 5 0 R>>>>>>",
        "<</Length " + std::to_string(drawing.size()) + ">>\nstream\n" + drawing + "\nendstream",
        "<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>",
    };
    const auto entries = std::to_string(objects.size() + 1);

    std::string document = "%PDF-1.4\n";
    std::string index = "xref\n0 " + entries + "\n0000000000 65535 f \n";
    int number = 0;
    for (const auto& object : objects) {
        const auto offset = std::to_string(document.size());
        index += std::string(10 - offset.size(), '0') + offset + " 00000 n \n";
        document += std::to_string(++number) + " 0 obj\n" + object + "\nendobj\n";
    }
    return document + index + "trailer\n<</Size " + entries + "/Root 1 0 R>>\nstartxref\n"
           + std::to_string(document.size()) + "\n%%EOF\n";
}

Answer agreement(Call&)
{
    return webPage("Условия сервиса", agreementText);
}

Answer offer(Call&)
{
    return {.body = onePagePdf(offerDrawing), .contentType = "application/pdf"};
}

} // namespace

Routes documentRoutes()
{
    return {
        {Endpoint::agreement, "GET", "/agreement", agreement, Host::documents},
        {Endpoint::offer, "GET", "/oferta.pdf", offer, Host::documents},
    };
}

} // namespace kivo::sandbox
