#include "KivoSdk/Network/TargetType.h"

#include "KivoSdk/Resources/SdkBundle.h"

using namespace Qt::StringLiterals;

namespace kivo {

std::optional<QByteArray> TargetType::sampleData() const
{
    if (sampleName.isEmpty())
        return std::nullopt;
    return sdkBundle().resource(u"Stubs/%1.json"_s.arg(sampleName));
}

TargetType TargetType::withApiKey(const QString& apiKey) const
{
    auto target = *this;
    target.task.additionalHeaders.insert_or_assign(u"Authorization"_s, apiKey);
    return target;
}

} // namespace kivo
