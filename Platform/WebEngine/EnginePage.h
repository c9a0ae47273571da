#pragma once

#include "Platform/WebView/WebEngine.h"

#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

namespace kivo {

/// One page of the engine with its widget. It leaves every address to its client, and opens no dialog.
class EnginePage final : public WebPage {
public:
    EnginePage(std::shared_ptr<QWebEngineProfile> profile, WebPageClient& client,
               QByteArrayList trustAnchors);

    QWidget* widget() override { return &m_view; }
    void load(const QUrl& url) override { m_page.load(url); }
    void release() override;

    /// Deletes every page that is left, also one whose deletion waits for a turn of the event loop that may
    /// never come, and tells its client. The engine's own end would leave them unusable, and crash when one
    /// is hidden or deleted after it.
    static void deleteAll();

private:
    class Page final : public QWebEnginePage {
    public:
        explicit Page(EnginePage& owner);

    private:
        bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

        // The engine's dialogs would run an event loop of their own, and the console may hold secrets.
        QStringList chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) override
        {
            return {};
        }
        void javaScriptAlert(const QUrl&, const QString&) override {}
        bool javaScriptConfirm(const QUrl&, const QString&) override { return false; }
        bool javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) override
        {
            return false;
        }
        void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                      const QString&) override
        {
        }

        EnginePage& m_owner;
    };

    ~EnginePage();

    template<typename Message>
    void tellClient(Message message);

    void loadingChanged(const QWebEngineLoadingInfo& loading);
    void judgeCertificate(QWebEngineCertificateError error);

    WebPageClient* m_client;
    QByteArrayList m_trustAnchors;
    int m_callsIntoClient = 0;
    // Each of these must outlive the next.
    std::shared_ptr<QWebEngineProfile> m_profile;
    Page m_page;
    QWebEngineView m_view;
};

} // namespace kivo
