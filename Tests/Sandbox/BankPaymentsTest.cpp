/*
 * Checks what the sandbox bank charges, refuses and repeats when a client pays. The tests sign in
 * or open a session through the fixture, send payments, and compare two records of the bank: the
 * charges, which show the money really taken, and the violations, which name each incorrect
 * request. Ordinary refusals, such as paying an order again, come back as an errorCode and are no
 * violation.
 */
#include "Sandbox/Bank/DeviceReport.h"
#include "Sandbox/Bank/Server/Crypto.h"
#include "Sandbox/Bank/Server/Text.h"
#include "Tests/Sandbox/BankFixture.h"

namespace kivo::sandbox {
namespace {

using namespace testing;

// Adds the two steps of confirmation by code. Both work on the current order and session, so
// signIn has to come first.
class BankPayments : public BankFixture {
protected:
    void sendCode()
    {
        post("v1/createOtp",
             {{"bankInvoiceId", order.invoiceId}, {"sessionId", sessionId}, {"paymentId", 101}});
    }

    Json confirm(const std::string& code)
    {
        // The code itself is not sent, only the hash of the code with "4821" appended.
        return post("v1/confirmOtp", {{"bankInvoiceId", order.invoiceId},
                                      {"sessionId", sessionId},
                                      {"otpHash", sha256(code + "4821")}})["errorCode"];
    }
};

TEST_F(BankPayments, LedgerHoldsWhatWasReallyTakenAndNeverTwice)
{
    // Amounts are in minor units. 150'003 in four parts gives three of 37'500 and a first one of
    // 37'503, which carries the remainder. Bonuses are whole units, so "350" takes 35'000 off
    // 150'000. An order of 0 succeeds without a charge.
    struct Case {
        std::int64_t amount;
        Json choice;
        std::vector<std::int64_t> charges;
    };
    for (const auto& [amount, choice, charges] : std::vector<Case>{
             {150'000, Json::object(), {150'000}},
             {150'003, {{"isBnplEnabled", true}}, {37'503}},
             {150'000, {{"paymentInBonuses", true}, {"sumBonuses", "350"}}, {115'000}},
             {0, Json::object(), {}},
         }) {
        signIn(amount);
        EXPECT_EQ(pay(choice)["errorCode"], "0");
        // The second payment is refused even for the order of 0, which has no charge to show that
        // it was paid.
        EXPECT_EQ(pay()["errorCode"], "300");
        EXPECT_EQ(bank.charges(order), charges) << choice;
    }
    EXPECT_THAT(bank.violations(), IsEmpty());
}

TEST_F(BankPayments, RefusesEveryIncorrectRequestAndSaysWhy)
{
    // Starts from a new correct request, so the changed header is its only defect.
    const auto with = [&](const char* header, const std::string& value) {
        auto message = payRequest();
        message.headers[header] = value;
        return message;
    };
    const auto report = [&](const char* from, const char* to) {
        return payRequest({{"deviceInfo", replaceAll(minimalDeviceReport(), from, to)}});
    };

    openSession();
    // Built before signIn replaces the order and the session, so it belongs to a session that
    // never signed in.
    const auto tooEarly = with("orderID", order.invoiceId);
    signIn();
    // The order of the first two rows matters: the same message is sent twice, and only the second
    // time is its RqUID a repeated one. The bonus row asks for 351, one more than the 350 accepted
    // for an order of the same amount.
    for (const auto& [message, reason] : std::vector<std::pair<Message, std::string>>{
             {tooEarly, "not signed in"},
             {tooEarly, "RqUID came twice"},
             {with("Authorization", "other"), "API key"},
             {with("userId", ""), "header userId"},
             {with("x-pod-sticky", ""), "header x-pod-sticky"},
             {with("Cookie", "X-Geo-Sticky=north-2"), "cookie X-KV-D-M"},
             {with("orderID", bank.registerOrder().invoiceId), "another order"},
             {payRequest({{"paymentId", nullptr}}), "missing key paymentId"},
             {payRequest({{"paymentId", "101"}}), "wrong type of key paymentId"},
             {payRequest({{"orderID", order.invoiceId}}), "unknown key orderID"},
             {payRequest({{"paymentInBonuses", true}, {"sumBonuses", "351"}}), "sumBonuses"},
             {report("Sandbox", "Forged"), "LocationHash"},
             {report("DeviceName", "deviceName"), "unknown key deviceName"},
             {request("v1/payOnline", Json::object()), "no such endpoint"},
         }) {
        // Leaves only the next request's violations to compare, though the bank still remembers
        // the RqUIDs it has seen.
        bank.clearRequests();
        EXPECT_GE(send(message).value().status, 400);
        // Exactly one violation is expected, so a new row must be wrong in a single respect.
        EXPECT_THAT(bank.violations(), ElementsAre(HasSubstr(reason)));
    }
    EXPECT_THAT(bank.charges(), IsEmpty());
}

TEST_F(BankPayments, ReviewByCodeWantsACodeOfItsOwn)
{
    // Asks for a code twice over: once before any payment, and once more when the payment itself
    // is reviewed.
    bank.configure(
        [](BankSetup& setup) { setup.behaviour = {.needsCode = true, .atPayment = Verdict::code}; });
    signIn();
    EXPECT_EQ(pay()["errorCode"], "-400");

    sendCode();
    EXPECT_EQ(confirm("wrong"), "5");
    EXPECT_EQ(confirm("wrong"), "5");
    // The third wrong code uses up the attempts. From then on even the right code gets "6", until
    // a new one is sent.
    EXPECT_EQ(confirm("wrong"), "6");
    EXPECT_EQ(confirm(bank.currentCode()), "6");
    sendCode();
    EXPECT_EQ(confirm(bank.currentCode()), "0");

    // Paying again does not get past the review. The C in "Сheck" is a Cyrillic letter here,
    // unlike in the key of the sign-in answer, so copy the key and do not retype it.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_EQ(pay()["fraudMonСheckResult"]["confirmMethodFactor"], "SMSP");
    // The code confirmed earlier does not count for the review; a fresh one has to be sent and
    // confirmed.
    sendCode();
    confirm(bank.currentCode());
    pay();
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(BankPayments, RepeatedOperationGetsItsFirstAnswer)
{
    signIn();
    const auto token = post("v1/paymentToken", {{"sessionId", sessionId},
                                                {"deviceInfo", minimalDeviceReport()},
                                                {"paymentId", 201}})["paymentToken"];
    // The operation id marks a repeat. With the same id the first answer comes again and nothing
    // more is charged, while a new id with the same token counts as a second payment and gets
    // "300".
    const auto sendOrder = [&](char operation) {
        return post("v1/paymentOrder",
                    {{"operationId", std::string(32, operation)}, {"paymentToken", token}});
    };

    EXPECT_EQ(sendOrder('a')["errorCode"], "0");
    EXPECT_EQ(sendOrder('a')["errorCode"], "0");
    EXPECT_EQ(sendOrder('b')["errorCode"], "300");
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

TEST_F(BankPayments, OnlyTheIssuersFormChargesAThreeDSecureCard)
{
    bank.configure([](BankSetup& setup) { setup.customer.boundCards[0].needsThreeDSecure = true; });
    // This way of paying needs no signIn: the session is opened for a bound card and the fixture's
    // first order.
    const auto session = post(
        "v3/bindingSession",
        {{"bindingId", BoundCard().id}, {"orderId", order.invoiceId}, {"deviceInfo", minimalDeviceReport()}});
    // The payment's id is found only in the query of the form's address, and the issuer's pages
    // need it.
    const auto payment =
        queryItem(post("v2/payBinding", {{"sessionId", session["sessionId"]}})["formUrl"], "payment");
    const auto submit = [&](const std::string& code) {
        return send({"POST", "/challenge/confirm", {{"payment", payment}, {"code", code}}}, Host::issuer)
            .value();
    };

    send({"GET", "/challenge", {{"payment", payment}, {"returnDomain", agreed::returnDomain}}}, Host::issuer);
    EXPECT_THAT(submit("wrong").body, HasSubstr("Неверный код"));
    // Neither payBinding nor a wrong code has moved any money, and the form still accepts another
    // try.
    EXPECT_THAT(bank.charges(order), IsEmpty());
    EXPECT_THAT(submit(bank.currentCode()).headers,
                Contains(Pair("Location", "https://return.gateway.invalid/3dsreturn?state=success")));
    EXPECT_THAT(bank.charges(order), ElementsAre(150'000));
}

} // namespace
} // namespace kivo::sandbox
