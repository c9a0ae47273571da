#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace kivo::links {

/// Whether an installed application has registered `scheme`. Unlike the rest, it may be asked on any thread.
bool systemHandles(const QString& scheme);

/// Whether an application handles the link's scheme. Never for a link that could open a local file or run a
/// script.
bool canOpen(const QUrl& url);

/// True only when an application that handles the link was given it. A link whose scheme is not among
/// `allowedSchemes` is refused, and so is one that could open a local file or run a script, whatever the
/// list.
bool open(const QUrl& url, const QStringList& allowedSchemes);

/// While it exists, links of one scheme come here and not to the system. Tests and the demo play other
/// applications with it. The newest handler of a scheme wins.
class SchemeHandler final {
public:
    /// Answers whether the link was opened.
    using Open = std::function<bool(const QUrl&)>;

    SchemeHandler(const QString& scheme, Open handle);
    ~SchemeHandler();
    Q_DISABLE_COPY_MOVE(SchemeHandler)

    const QString& scheme() const { return m_scheme; }
    const Open& handle() const { return m_handle; }

private:
    QString m_scheme;
    Open m_handle;
};

} // namespace kivo::links
