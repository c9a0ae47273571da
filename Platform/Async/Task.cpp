#include "Platform/Async/Task.h"

#include "Platform/Async/NextTurn.h"
#include "Platform/Support/Diagnostics.h"
#include "Platform/Support/TypeName.h"

namespace kivo {

namespace {

Task<> run(std::function<Task<>()> flow)
{
    try {
        co_await flow();
    } catch (const Cancelled&) {
        // The flow's scope has ended, and nobody is left to tell.
    } catch (const std::exception& error) {
        qCWarning(diagnostics).noquote()
            << "A task ended with an unhandled" << typeName(typeid(error)) + u'.';
    } catch (...) {
        qCWarning(diagnostics) << "A task ended with an unhandled exception.";
    }
}

} // namespace

void startTask(std::function<Task<>()> flow, std::shared_ptr<Scope> scope)
{
    onNextTurn([flow = std::move(flow), scope = std::move(scope)]() mutable {
        if (!scope->hasEnded())
            run(std::move(flow));
    });
}

} // namespace kivo
