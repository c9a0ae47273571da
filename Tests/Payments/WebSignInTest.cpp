/*
 * Leads a payment to the sign-in page and builds the pages that the sandbox serves there in place
 * of its own.
 */
#include "Tests/Payments/WebSignInTest.h"

namespace kivo::test {

void WebSignInTest::openSignInPage()
{
    shop.method = KivoMethod::withPhoneNumber(shop.method.paymentTool());
    shop.phoneNumber = "79001234567";
    shop.pay(order);
    customer.click("Продолжить");
}

Fault WebSignInTest::page(const std::string& html)
{
    Fault fault;
    fault.replacement = sandbox::Answer::html(html);
    return fault;
}

Fault WebSignInTest::pageReturningTo(const std::string& address)
{
    // The address sits in a single-quoted script string, so it must hold no such quote, and only
    // its first `STATE` is replaced.
    return page("<script>onload = () => setTimeout(() => location = '" + address
                + "'.replace('STATE', new URLSearchParams(location.search).get('state')))</script>");
}

} // namespace kivo::test
