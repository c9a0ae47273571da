#include "Platform/Async/Worker.h"

#include <QCoreApplication>

#include <mutex>
#include <thread>

namespace kivo::detail {

namespace {

/// Where a worker leaves its result. The receiver lives on the GUI thread and may go with the application
/// while the worker is still busy, hence the lock.
struct Mailbox {
    std::mutex mutex;
    QObject* receiver = nullptr;
    std::any result;
};

class Receiver final : public QObject {
public:
    Receiver(std::shared_ptr<Mailbox> mailbox, Answer<std::any> answer)
        : QObject(QCoreApplication::instance())
        , m_mailbox(std::move(mailbox))
        , m_answer(std::move(answer))
    {
        m_mailbox->receiver = this;
    }

    ~Receiver() override
    {
        const std::scoped_lock lock(m_mailbox->mutex);
        m_mailbox->receiver = nullptr;
    }

private:
    void customEvent(QEvent*) override
    {
        const std::scoped_lock lock(m_mailbox->mutex);
        m_answer(std::move(m_mailbox->result));
        deleteLater();
    }

    std::shared_ptr<Mailbox> m_mailbox;
    Answer<std::any> m_answer;
};

} // namespace

void runDetached(std::function<std::any()> work, Answer<std::any> answer)
{
    const auto mailbox = std::make_shared<Mailbox>();
    new Receiver(mailbox, std::move(answer));

    std::thread([mailbox, work = std::move(work)] {
        std::any result;
        try {
            result = work();
        } catch (...) {
            result = std::current_exception();
        }

        const std::scoped_lock lock(mailbox->mutex);
        mailbox->result = std::move(result);
        if (mailbox->receiver)
            QCoreApplication::postEvent(mailbox->receiver, new QEvent(QEvent::User));
    }).detach();
}

} // namespace kivo::detail
