#include "Sandbox/Bank/Routes/Routes.h"
#include "Sandbox/Bank/Server/Text.h"

#include <array>
#include <chrono>

namespace kivo::sandbox {
namespace {

using enum BodyKey::Type;
using enum BodyKey::Presence;

constexpr auto rouble = "643";
constexpr std::chrono::weeks instalmentInterval{2};

Json toolRecord(const Books& books, const Card& card, const char* sourceType)
{
    Json record = {
        {"paymentId", card.id},
        {"paymentSourceType", sourceType},
        {"productName", card.name},
        {"cardNumber", card.number},
        {"cardLogoUrl", books.pictureUrl(card.picture)},
        {"amountData", {{"amount", card.balance}, {"currency", rouble}}},
        {"priorityCard", card.isPriority},
    };
    setIfPresent(record, "precalculateBonuses", card.earnedPoints);
    setIfPresent(record, "countAdditionalCards", card.linkedAccounts);
    return record;
}

Json bannerRecord(const Books& books, const Banner& banner)
{
    Json button = {{"type", "deeplink"}, {"title", banner.header}};
    setIfPresent(button, "deeplinkIos", banner.link);
    setIfPresent(button, "deeplinkAndroid", banner.link);
    return {{"type", banner.type},
            {"header", banner.header},
            {"text", banner.text},
            {"hint", banner.text},
            {"iconUrl", books.pictureUrl("banner-" + banner.type)},
            {"buttons", Json::array({button})}};
}

Answer listTools(const Call& call, const std::vector<Card>& cards, const char* sourceType)
{
    const auto& order = call.signedInSession().order;
    const auto& books = call.books;
    const auto& customer = books.setup.customer;

    auto tools = Json::array();
    for (const auto& card : cards) {
        if (card.isPriority || !call.body.value("priorityCardOnly", false))
            tools.push_back(toolRecord(books, card, sourceType));
    }
    Json body = {
        {"paymentToolInfo", {{"paymentToolList", tools}, {"additionalCards", cards.size() > 1}}},
        {"merchantInfo",
         {{"merchantName", books.setup.merchant.name}, {"logoUrl", books.pictureUrl("merchant")}}},
        {"formInfo",
         {{"notEnoughBalanceText", "Не хватает денег для оплаты"},
          {"onlyPartPayText", "Хватит только для оплаты частями"}}},
        {"orderInfo", {{"orderAmount", {{"amount", order.amount}, {"currency", rouble}}}}},
        {"userInfo", {{"firstName", customer.firstName}, {"lastName", customer.lastName}}},
    };
    if (const auto& note = books.setup.merchant.bindingNote)
        body["merchantInfo"].update({{"bindingIsNeeded", true}, {"bindingSafeText", *note}});
    setIfPresent(body["userInfo"], "gender", customer.gender);
    for (const auto& banner : customer.banners) {
        body["promoInfo"]["hint"] = "Выберите другой способ оплаты";
        body["promoInfo"]["bannerList"].push_back(bannerRecord(books, banner));
    }
    return jsonAnswer(body);
}

Answer listCards(Call& call)
{
    call.readBody({{"sessionId"},
                   {"priorityCardOnly", boolean},
                   {"merchantLogin", text, optional},
                   {"orderId", text, optional},
                   {"purchase", object, optional}});
    return listTools(call, call.books.setup.customer.cards, "CARD");
}

Answer listPaymentAccounts(Call& call)
{
    call.readBody({{"sessionId"}, {"merchantLogin", text, optional}, {"orderId", text, optional}});
    return listTools(call, call.books.setup.customer.paymentAccounts, "ACCOUNT");
}

std::string dayAndMonth(std::chrono::sys_days day)
{
    static constexpr std::array months = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                          "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
    const std::chrono::year_month_day date(day);
    return std::to_string(unsigned{date.day()}) + ' ' + months.at(unsigned{date.month()} - 1);
}

Json schedule(const std::vector<std::int64_t>& amounts, const InstalmentPlan& plan)
{
    auto payments = Json::array();
    auto day = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    for (const auto amount : amounts) {
        payments.push_back({{"date", dayAndMonth(day)}, {"amount", amount}, {"currencyCode", rouble}});
        if (payments.size() == 1 && plan.commission != 0)
            payments.back()["clientCommission"] = plan.commission;
        day += instalmentInterval;
    }

    Json graph = {{"header", plan.scheduleTitle}, {"content", "Раз в две недели"}, {"text", "Сегодня"}};
    if (plan.commission == 0)
        graph["payments"] = payments;
    else
        graph["singleProductSixPart"].push_back(
            {{"clientCommission", plan.commission}, {"payments", payments}});
    return graph;
}

Answer instalmentPlan(Call& call)
{
    call.readBody({{"sessionId"}, {"merchantLogin"}, {"orderId"}});
    const auto& order = call.signedInSession().order;
    const auto& books = call.books;
    const auto instalments = books.setup.behaviour.instalments;
    if (order.amount == 0 || instalments == Instalments::notOffered
        || instalments == Instalments::planRefused)
        return jsonAnswer({{"isBnplEnabled", false}});

    const auto amounts = books.instalmentsOf(order);
    const auto& plan = books.setup.customer.instalmentPlan;
    const auto agreement = books.urls.at(Host::documents) + "/agreement?plan=parts&lang=ru";
    return jsonAnswer({
        {"isBnplEnabled", true},
        {"buttonBnpl",
         {{"header", plan.title},
          {"content", roubles(amounts.front()) + " сейчас, остальное потом"},
          {"activeButtonLogo", books.pictureUrl("instalments")},
          {"inactiveButtonLogo", books.pictureUrl("instalments-off")}}},
        {"offerUrl", agreement},
        {"offerText", plan.agreementLead + " <url=" + agreement + ">" + plan.agreementLink + "</url>"},
        {"graphBnpl", schedule(amounts, plan)},
    });
}

Answer points(Call& call)
{
    call.readBody({{"sessionId"}});
    const auto& order = call.signedInSession().order;
    const auto spendable = call.books.pointsFor(order);
    // A purchase earns a point for each hundred roubles that are paid in money.
    const auto earned = [](std::int64_t amount) { return std::to_string(amount / 10'000); };
    return jsonAnswer({
        {"precalculateBonusesInfo",
         {{"bonusesWithoutDeduction", earned(order.amount)},
          {"bonusesIsDeducted", earned(order.amount - spendable * 100)}}},
        {"loyaltyAppInfo",
         {{"minPointsAmount", "1"},
          {"maxPointsAmount", std::to_string(spendable)},
          {"pointsPaymentAmount", std::to_string(call.books.setup.customer.points)}}},
    });
}

} // namespace

Routes offerRoutes()
{
    return {
        {Endpoint::listCards, "POST", "/sdk-gateway/v3/listCards", listCards},
        {Endpoint::listPaymentAccounts, "POST", "/sdk-gateway/v1/listPaymentAccounts", listPaymentAccounts},
        {Endpoint::paymentPlanBnpl, "POST", "/sdk-gateway/v2/paymentPlanBnpl", instalmentPlan},
        {Endpoint::createPaymentPlan, "POST", "/sdk-gateway/v1/createPaymentPlan", instalmentPlan},
        {Endpoint::orderTavroBonuses, "POST", "/sdk-gateway/v2/orderTavroBonuses", points},
    };
}

} // namespace kivo::sandbox
