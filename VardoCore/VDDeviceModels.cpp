#include "VardoCore/VDDeviceModels.h"

#include <algorithm>
#include <array>

namespace kivo::VDDeviceModels {

namespace {

struct Model {
    QStringView machineName;
    QStringView name;
};

/// Servers compare these names as they are, stray brackets and blanks included. The name of a family stands
/// in where that of the model has not been supplied.
constexpr auto models = std::to_array<Model>({
    {u"iPod1,1", u"iPod"},
    {u"iPod2,1", u"iPod"},
    {u"iPod3,1", u"iPod"},
    {u"iPod4,1", u"iPod"},
    {u"iPod7,1", u"iPod Touch 6th Generation"},
    {u"iPhone1,1", u"iPhone"},
    {u"iPhone1,2", u"iPhone"},
    {u"iPhone2,1", u"iPhone"},
    {u"iPad1,1", u"iPad"},
    {u"iPad2,1", u"iPad"},
    {u"iPad2,2", u"iPad"},
    {u"iPad2,3", u"iPad"},
    {u"iPad2,4", u"iPad"},
    {u"iPad3,1", u"iPad"},
    {u"iPad3,2", u"iPad"},
    {u"iPad3,3", u"iPad Wifi + Cellular (model  A1430)"},
    {u"iPhone3,1", u"iPhone"},
    {u"iPhone3,3", u"iPhone"},
    {u"iPhone4,1", u"iPhone"},
    {u"iPhone5,1", u"iPhone"},
    {u"iPhone5,2", u"iPhone"},
    {u"iPad3,4", u"iPad"},
    {u"iPad3,5", u"iPad"},
    {u"iPad3,6", u"iPad"},
    {u"iPad2,5", u"iPad"},
    {u"iPad2,6", u"iPad"},
    {u"iPad2,7", u"iPad"},
    {u"iPhone5,3", u"iPhone"},
    {u"iPhone5,4", u"iPhone"},
    {u"iPhone6,1", u"iPhone"},
    {u"iPhone6,2", u"iPhone"},
    {u"iPhone7,1", u"iPhone"},
    {u"iPhone7,2", u"iPhone"},
    {u"iPhone8,1", u"iPhone"},
    {u"iPhone8,2", u"iPhone"},
    {u"iPhone8,4", u"iPhone"},
    {u"iPhone9,1", u"iPhone 7 (GSM+CDMA)"},
    {u"iPhone9,3", u"iPhone 7 (GSM+CDMA)"},
    {u"iPhone9,2", u"iPhone"},
    {u"iPhone9,4", u"iPhone"},
    {u"iPhone10,1", u"iPhone"},
    {u"iPhone10,4", u"iPhone"},
    {u"iPhone10,2", u"iPhone"},
    {u"iPhone10,5", u"iPhone"},
    {u"iPhone10,3", u"iPhone"},
    {u"iPhone10,6", u"iPhone"},
    {u"iPhone11,2", u"iPhone"},
    {u"iPhone11,4", u"iPhone"},
    {u"iPhone11,6", u"iPhone"},
    {u"iPhone11,8", u"iPhone"},
    {u"iPhone12,1", u"iPhone"},
    {u"iPhone12,3", u"iPhone"},
    {u"iPhone12,5", u"iPhone"},
    {u"iPhone12,8", u"iPhone SE2"},
    {u"iPhone13,1", u"iPhone"},
    {u"iPhone13,2", u"iPhone 12"},
    {u"iPhone13,3", u"iPhone"},
    {u"iPhone13,4", u"iPhone 12 Pro Max"},
    {u"iPad4,1", u"iPad"},
    {u"iPad4,2", u"iPad"},
    {u"iPad4,3", u"iPad"},
    {u"iPad4,4", u"iPad"},
    {u"iPad4,5", u"iPad"},
    {u"iPad4,6", u"iPad"},
    {u"iPad4,7", u"iPad"},
    {u"iPad4,8", u"iPad"},
    {u"iPad4,9", u"iPad"},
    {u"iPad5,1", u"iPad"},
    {u"iPad5,2", u"iPad"},
    {u"iPad5,3", u"iPad"},
    {u"iPad5,4", u"iPad"},
    {u"iPad6,7", u"iPad Pro (12.9) Wifi (model A1584"},
    {u"iPad6,8", u"iPad"},
    {u"iPad6,3", u"iPad"},
    {u"iPad6,4", u"iPad"},
    {u"iPad6,11", u"iPad"},
    {u"iPad6,12", u"iPad Pro ((12.9) Wifi + Cellular (model A1823)"},
    {u"iPad7,1", u"iPad"},
    {u"iPad7,2", u"iPad"},
    {u"iPad7,3", u"iPad"},
    {u"iPad7,4", u"iPad"},
    {u"iPad7,5", u"iPad"},
    {u"iPad7,6", u"iPad"},
    {u"iPad7,11", u"iPad"},
    {u"iPad7,12", u"iPad"},
    {u"iPad8,1", u"iPad"},
    {u"iPad8,2", u"iPad"},
    {u"iPad8,3", u"iPad"},
    {u"iPad8,4", u"iPad"},
    {u"iPad8,5", u"iPad"},
    {u"iPad8,6", u"iPad"},
    {u"iPad8,7", u"iPad"},
    {u"iPad8,8", u"iPad"},
    {u"iPad8,11", u"iPad"},
    {u"iPad8,12", u"iPad"},
    {u"iPad11,1", u"iPad"},
    {u"iPad11,2", u"iPad"},
    {u"iPad11,3", u"iPad"},
    {u"iPad11,4", u"iPad"},
    {u"iPad11,6", u"iPad"},
    {u"iPad11,7", u"iPad"},
    {u"iPad13,1", u"iPad"},
    {u"iPad13,2", u"iPad air 4th Gen (WiFi+Cellular)"},
});

} // namespace

QString modelName(const QString& machineName)
{
    const auto found = std::ranges::find(models, QStringView(machineName), &Model::machineName);
    return found == models.end() ? machineName : found->name.toString();
}

} // namespace kivo::VDDeviceModels
