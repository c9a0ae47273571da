#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <variant>

namespace kivo {

/// A service was asked for that nothing has registered.
struct NotRegistered : std::logic_error {
    explicit NotRegistered(std::type_index interface);
};

/// The registry of services: one object for each interface and registration. Registering again replaces the
/// entry, while whoever holds the earlier object keeps it. The compiler sees to it that an object is of its
/// interface's type.
class LocatorService {
public:
    virtual ~LocatorService() = default;

    /// `factory` runs at the first `resolve`, and may resolve other services.
    template<typename Interface>
    void registerFactory(std::function<std::shared_ptr<Interface>()> factory)
    {
        store(typeid(Interface), Reference(std::move(factory)));
    }

    template<typename Interface>
    void registerInstance(std::shared_ptr<std::type_identity_t<Interface>> instance)
    {
        store(typeid(Interface), Instance(std::move(instance)));
    }

    /// Throws `NotRegistered`.
    template<typename Interface>
    std::shared_ptr<Interface> resolve()
    {
        return std::static_pointer_cast<Interface>(instanceOf(typeid(Interface)));
    }

protected:
    using Instance = std::shared_ptr<void>;
    using Reference = std::function<Instance()>;
    using ObjectRegistry = std::variant<Instance, Reference>;

    virtual void store(std::type_index interface, ObjectRegistry entry) = 0;
    virtual Instance instanceOf(std::type_index interface) = 0;
};

class DefaultLocatorService final : public LocatorService {
private:
    void store(std::type_index interface, ObjectRegistry entry) override;
    Instance instanceOf(std::type_index interface) override;

    std::map<std::type_index, ObjectRegistry> m_store;
};

} // namespace kivo
