#include "KivoSdk/Network/TargetType.h"

#include "KivoSdk/Resources/SdkBundle.h"
#include "Platform/Support/Diagnostics.h"

using namespace Qt::StringLiterals;

namespace kivo {

std::optional<QByteArray> TargetType::sampleData() const
{
    if (sampleName.isEmpty())
        return std::nullopt;

    // A bundle without the file was packaged wrongly, which the host's developer must learn of.
    auto sample = sdkBundle().resource(u"Stubs/%1.json"_s.arg(sampleName));
    if (!sample)
        qCWarning(diagnostics).noquote() << u"Could not locate file named %1.json"_s.arg(sampleName);
    return sample;
}

TargetType TargetType::withApiKey(const QString& apiKey) const
{
    auto target = *this;
    target.task.additionalHeaders.insert_or_assign(u"Authorization"_s, apiKey);
    return target;
}

} // namespace kivo
