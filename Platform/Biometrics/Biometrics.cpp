#include "Platform/Biometrics/Biometrics.h"

#include "Platform/Biometrics/FingerprintReader.h"
#include "Platform/Time/Timer.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

namespace kivo::biometrics {

namespace {

using Reader = std::shared_ptr<FingerprintReader>;

QMessageBox* showPrompt(const BiometricPrompt& prompt)
{
    auto* box = new QMessageBox(QApplication::activeWindow());
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setWindowTitle(prompt.reason);
    box->setTextFormat(Qt::PlainText);
    box->setText(prompt.instruction);
    box->addButton(prompt.cancelTitle, QMessageBox::RejectRole);
    box->open();
    return box;
}

Task<BiometricFailure> askForFinger(Reader reader, BiometricPrompt prompt)
{
    const QPointer box = showPrompt(prompt);
    const auto closePrompt = qScopeGuard([&box] { delete box; });

    const auto cancel = [reader] { reader->interrupt(BiometricFailure::userCancel); };
    QObject::connect(box, &QDialog::finished, reader.get(), cancel);
    QObject::connect(box, &QObject::destroyed, reader.get(), cancel);
    QObject::connect(reader.get(), &FingerprintReader::scanWasPoor, box,
                     [box, prompt] { box->setText(prompt.retryInstruction); });

    Timer deadline;
    deadline.start(fingerLimit, [reader] { reader->interrupt(BiometricFailure::other); });

    for (int attempt = 1;; ++attempt) {
        const auto failure = co_await reader->verify();
        if (failure != BiometricFailure::authenticationFailed || attempt == maximumAttempts)
            co_return failure;
        if (box)
            box->setText(prompt.retryInstruction);
    }
}

} // namespace

Task<BiometricStatus> status(std::chrono::milliseconds timeLimit)
{
    FingerprintReader reader(timeLimit);
    if (!co_await reader.find())
        co_return BiometricStatus();

    BiometricStatus result{.type = BiometryType::fingerprint};
    auto fingers = co_await reader.enrolledFingers();
    if (fingers.isEmpty()) {
        result.failure = BiometricFailure::biometryNotEnrolled;
        co_return result;
    }

    fingers.sort();
    result.failure = BiometricFailure::none;
    result.domainState = QCryptographicHash::hash(fingers.join(u' ').toUtf8(), QCryptographicHash::Sha256);
    co_return result;
}

Task<BiometricFailure> evaluate(BiometricPrompt prompt)
{
    const auto reader = std::make_shared<FingerprintReader>(answerLimit);
    if (!co_await reader->find())
        co_return BiometricFailure::biometryNotAvailable;
    if ((co_await reader->enrolledFingers()).isEmpty())
        co_return BiometricFailure::biometryNotEnrolled;

    // An ended scope can wait for nothing more, so the reader is then given back outside it.
    auto releaseLater =
        qScopeGuard([reader] { startTask([reader] { return reader->release(); }, Scope::unbounded()); });

    if (!co_await reader->claim())
        co_return BiometricFailure::biometryNotAvailable;
    const auto failure = co_await askForFinger(reader, std::move(prompt));

    releaseLater.dismiss();
    const auto scope = reader->scope();
    co_await reader->release();
    scope->throwIfEnded();
    co_return failure;
}

} // namespace kivo::biometrics
