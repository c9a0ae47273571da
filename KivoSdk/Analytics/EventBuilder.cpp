/*
 * Joins an event's name from its parts, which callers set directly or through the chained setter.
 */
#include "KivoSdk/Analytics/EventBuilder.h"

namespace kivo {

EventBuilder& EventBuilder::with(EventAction newPostAction)
{
    postAction = rawValue(newPostAction);
    return *this;
}

QString EventBuilder::build() const
{
    QString name;
    // An empty field adds nothing; letters after the first keep their case.
    for (const auto& field : {base, action, state, value, postAction, postState})
        name += field.left(1).toUpper() + field.mid(1);
    return name;
}

} // namespace kivo
