/*
 * Translates error codes between numbers, names and customer texts, and builds the error object
 * that carries them. One table of names serves both the name lookup and the check of whether a
 * number is a known code. The customer texts come from a separate switch with a general fallback,
 * so a new code needs a row in the table but a case only if it has its own wording.
 */
#include "KivoSdk/Models/SDKError.h"

#include "KivoSdk/Resources/L10n.h"
#include "Platform/Support/RawValue.h"

using namespace Qt::StringLiterals;

namespace kivo {

namespace {

constexpr RawValue<ErrorCode> caseNames[] = {
    {ErrorCode::noInternetConnection, u"noInternetConnection"},
    {ErrorCode::noData, u"noData"},
    {ErrorCode::bankAppNotFound, u"bankAppNotFound"},
    {ErrorCode::failDecode, u"failDecode"},
    {ErrorCode::personalInfo, u"personalInfo"},
    {ErrorCode::noCards, u"noCards"},
    {ErrorCode::ssl, u"ssl"},
    {ErrorCode::bankAppError, u"bankAppError"},
    {ErrorCode::unknownState, u"unknownState"},
    {ErrorCode::unknownPayState, u"unknownPayState"},
    {ErrorCode::errorFormat, u"errorFormat"},
    {ErrorCode::errorPath, u"errorPath"},
    {ErrorCode::errorSystem, u"errorSystem"},
    {ErrorCode::unowned, u"unowned"},
    {ErrorCode::validation, u"validation"},
    {ErrorCode::system, u"system"},
    {ErrorCode::timeOut, u"timeOut"},
    {ErrorCode::incorrectCode, u"incorrectCode"},
    {ErrorCode::tryingError, u"tryingError"},
    {ErrorCode::noMoney, u"noMoney"},
    {ErrorCode::configError, u"configError"},
    {ErrorCode::bankAppNotInstalled, u"bankAppNotInstalled"},
    {ErrorCode::bnplRejected, u"bnplRejected"},
};

} // namespace

// The cast is defined for any number, because the enum has a fixed underlying type, so the check
// comes after it. For example, -7 finds the row of noCards and is returned, while 3 has no row,
// gets an empty name and gives no value.
std::optional<ErrorCode> errorCodeFromRawValue(qint64 rawValue)
{
    const auto code = static_cast<ErrorCode>(rawValue);
    return caseName(code).isEmpty() ? std::nullopt : std::optional(code);
}

QString caseName(ErrorCode code)
{
    const auto* row = std::ranges::find(caseNames, code, &RawValue<ErrorCode>::value);
    return row == std::end(caseNames) ? QString() : row->text.toString();
}

// Codes without a case share the general system text, so noMoney and ssl read the same to the
// customer.
QString publicDescription(ErrorCode code)
{
    switch (code) {
    case ErrorCode::noData:
    case ErrorCode::failDecode:
        return L10n::Error::format();
    case ErrorCode::timeOut:
        return L10n::Error::timeout();
    case ErrorCode::configError:
        return L10n::Error::configErrorTitle();
    case ErrorCode::bankAppNotInstalled:
        return L10n::Error::bankAppAuthorizationError();
    case ErrorCode::bnplRejected:
        return u"Вам отказано в оплате частями"_s;
    default:
        return L10n::Error::system();
    }
}

// The function is qualified because inside the class the plain name means the member.
SDKError::SDKError(ErrorCode errorCode)
    : code(static_cast<qint64>(errorCode))
    , publicDescription(kivo::publicDescription(errorCode))
{
}

// The pointer form of the cast yields null for a foreign error instead of throwing. Our own error
// is copied whole, with its HTTP code, body and delivery.
SDKError SDKError::wrapping(const std::exception& error)
{
    const auto* ours = dynamic_cast<const SDKError*>(&error);
    return ours ? *ours : SDKError(ErrorCode::unowned);
}

// The text is kept in the object because the caller gets a bare pointer, which holds until the
// next call or the end of the error.
const char* SDKError::what() const noexcept
{
    m_what = "SDKError " + QByteArray::number(code) + ": " + publicDescription.toUtf8();
    return m_what.constData();
}

} // namespace kivo
