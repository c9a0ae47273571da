#pragma once

#include "Platform/Http/ServerTrust.h"

#include <QByteArrayList>
#include <QUrl>
#include <QWidget>
#include <QtPlugin>

#include <optional>

/// The contract between `WebView` and the plugin that holds the engine. Neither links the other.

namespace kivo {

enum class WebFrame { main, inner };

/// A form's request carries what the person typed, on which the server may act before any page answers.
enum class WebRequest { ordinary, form };

/// What a page asks and tells its owner.
class WebPageClient {
public:
    virtual ~WebPageClient() = default;

    virtual bool mayOpen(const QUrl& url, WebFrame frame, WebRequest request) = 0;
    virtual void didCheckServer(const ServerTrust& trust) = 0;
    virtual void didFinish(const QUrl& url, const QString& title) = 0;
    virtual void didFail(const QUrl& url, const QString& reason) = 0;
    /// The address led to a file that cannot be shown. What was shown before stays.
    virtual void didRefuseDownload(const QUrl& url) = 0;
    /// The engine is about to end, and has deleted the page: the client forgets it, and releases it no more.
    virtual void didLosePage() = 0;
};

class WebPage {
public:
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url) = 0;

    /// Destroys the page, whose client hears no more. The client may call this while it is being told
    /// something.
    virtual void release() = 0;

protected:
    ~WebPage() = default;
};

class WebEngine {
public:
    virtual ~WebEngine() = default;

    /// Why the engine cannot run here. Making a page in spite of it would end the process. Finding out takes
    /// a process of its own, so it is asked once.
    virtual std::optional<QString> obstacle() const = 0;

    /// Whether the engine has ended with the application that started it. It starts only once in a process,
    /// so that no later application can have a page: making one would crash. Cheap, and asked before each.
    virtual bool hasEnded() const = 0;

    /// The engine, the widgets that draw its pages and the pages themselves add routines of the
    /// application's end as they are made, and Qt runs the routine added last first. The engine calls
    /// `keepEndFirst` each time that it may have added one, so that the SDK's end, which takes the pages
    /// down, still comes before them.
    virtual void keepEndFirstWith(void (*keepEndFirst)()) = 0;

    /// Deletes what is left of the pages, telling each client, and drops their profile: after the engine's
    /// own end a page would crash when it is hidden or deleted. A started engine has ended then, and makes
    /// no further page. The application that started the engine calls this as it ends, before the engine's
    /// own end.
    virtual void takeDownPages() = 0;

    /// `trustAnchors` are authorities in PEM form that count besides the system's. Only while the engine has
    /// not ended.
    virtual WebPage* makePage(WebPageClient& client, const QByteArrayList& trustAnchors) = 0;

    /// Pages made from now on have nothing of what earlier ones stored.
    virtual void forgetCookies() = 0;
};

} // namespace kivo

Q_DECLARE_INTERFACE(kivo::WebEngine, "KivoSdk.WebEngine/4")
