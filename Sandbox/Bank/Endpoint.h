#pragma once

#include <iosfwd>

namespace kivo::sandbox {

/// The bank's servers. Each listens on a loopback port of its own.
enum class Host {
    gateway,
    /// The gateway of the merchants' test environments: the only one that takes the test authorisation code.
    testGateway,
    idService,
    addressLookup,
    pictures,
    issuer,
    documents,
    control,
    /// Every server made by `Bank::startFlawedServer`.
    flawed,
};

enum class Endpoint {
    unknown,

    remoteConfig,
    sessionId,
    sessionStatus,
    sdkAuth,
    revokeToken,
    statusReport,

    listCards,
    listPaymentAccounts,
    paymentPlanBnpl,
    createPaymentPlan,
    orderTavroBonuses,

    payOnline,
    paymentToken,
    paymentOrder,
    createOtp,
    confirmOtp,

    bindingSession,
    checkBinding,
    payBinding,
    legacyBindingSession,
    createBindingOtp,
    confirmBindingOtp,
    legacyPayBinding,

    tokenExchange,
    authorizePage,
    phoneSignInForm,

    issuerPage,
    issuerForm,

    addressLookup,
    picture,
    agreement,
    offer,
    control,
};

/// Prints the endpoint's path, so that a failed expectation is readable.
std::ostream& operator<<(std::ostream& stream, Endpoint endpoint);

/// What is wrong with a server made by `Bank::startFlawedServer`. `none` is the control of the experiment.
enum class TlsFlaw { none, expired, selfSigned, wrongHost, untrusted, tls11Only };

} // namespace kivo::sandbox
