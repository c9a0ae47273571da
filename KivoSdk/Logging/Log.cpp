#include "KivoSdk/Logging/Log.h"

#include "Platform/Bundle/Bundle.h"
#include "Platform/Support/TypeName.h"
#include "Platform/Time/Clock.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace kivo::Log {

namespace {

struct State {
    bool isEnabled = false;
    QString sessionStartText;
    QString filePath;
    /// The user's home for which `filePath` was named.
    QString home;
};

State& state()
{
    // Never destroyed: services that live as long as the process log their own end.
    static auto& instance = *new State;
    return instance;
}

const QString& filePath()
{
    // The log belongs in the home of whoever runs the process now. A process whose home changes, as a test
    // program's does where each test plays a newly installed host, starts a log of its own in the new one.
    if (const auto home = QDir::homePath(); state().filePath.isEmpty() || state().home != home) {
        state().home = home;
        auto name =
            u"SDKv%1(%2) %3.txt"_s.arg(Bundle::appVersion(), Bundle::appBuild(), state().sessionStartText);
        state().filePath = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                           + u"/KWPayLogs/"_s + name.replace(u'/', u'-');
    }
    return state().filePath;
}

void write(const QString& text)
{
    // The log holds addresses and answers of the customer's payment, so nobody else may read it or list it,
    // also when another program made the file or an earlier version the folder. The documents folder above it
    // is the user's and keeps the usual rights.
    constexpr auto ownerOnlyFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const QFileInfo folder(QFileInfo(filePath()).absolutePath());
    QDir().mkpath(folder.absolutePath());
    QDir().mkdir(folder.filePath(), ownerOnlyFolder);
    if (!QFile::setPermissions(folder.filePath(), ownerOnlyFolder))
        return;

    QFile file(filePath());
    if (file.open(QIODevice::Append, ownerOnly) && file.setPermissions(ownerOnly))
        file.write(text.toUtf8());
}

QString prefix(KWLoggerViewState viewState)
{
    switch (viewState) {
    case KWLoggerViewState::didLoad:
        return u"🚀 ViewDidLoad "_s;
    case KWLoggerViewState::willAppear:
        return u"🚀 ViewWillAppear "_s;
    case KWLoggerViewState::didAppear:
        return u"🚀 ViewDidAppear "_s;
    case KWLoggerViewState::didDissapear:
        return u"🚀 ViewDidDissapear "_s;
    }
    Q_UNREACHABLE();
}

} // namespace

bool isEnabled()
{
    return state().isEnabled;
}

void setEnabled(bool isEnabled)
{
    state().isEnabled = isEnabled;
}

void startSession(const QDateTime& time)
{
    state().sessionStartText = time.toString(u"d.MM HH:mm:ss");
}

void log(DebugLogLevel level, const QString& message)
{
    if (!isEnabled())
        return;

    std::puts(message.toUtf8().constData());
    std::fflush(stdout);

    const auto time = Clock::instance().currentDateTime().toUTC().toString(u"yyyy-MM-dd HH:mm:ss '+0000'");
    write(u"|%1 %2 \n%3\n"_s.arg(rawValue(level), time, message));
}

void logObject(KWObjectState objectState, std::type_index type)
{
    if (!isEnabled())
        return;
    const auto event = objectState == KWObjectState::start ? u"inited"_s : u"deinit"_s;
    log(DebugLogLevel::lifeCycle, u"🛠 Service %1 %2"_s.arg(typeName(type), event));
}

void logView(KWLoggerViewState viewState, std::type_index type)
{
    if (isEnabled())
        log(DebugLogLevel::lifeCycle, prefix(viewState) + typeName(type));
}

} // namespace kivo::Log
