/*
 * Translates the machine identifier of the system into a model name by looking it up in a fixed
 * table. `machineIdentifier` supplies the key and `deviceModel` does the lookup, and neither keeps
 * any state.
 */
#include "KivoSdk/Network/DeviceModel.h"

#include <sys/utsname.h>

#include <algorithm>

namespace kivo {

namespace {

// The views do not own their text. That works here because they point at string literals, which
// live as long as the program.
struct DeviceModel {
    QStringView machineIdentifier;
    QStringView name;
};

// The first row doubles as the answer for unknown machines, so new rows must not go before it. The
// rest may stand in any order. Names cannot be computed from identifiers: `iPhone7,2` is
// `iPhone6`, and several identifiers may share one name.
constexpr DeviceModel models[] = {
    {u"iPhone5,1", u"iPhone5"},         {u"iPhone5,2", u"iPhone5"},       {u"iPhone5,3", u"iPhone5c"},
    {u"iPhone5,4", u"iPhone5c"},        {u"iPhone6,1", u"iPhone5s"},      {u"iPhone6,2", u"iPhone5s"},
    {u"iPhone7,2", u"iPhone6"},         {u"iPhone7,1", u"iPhone6Plus"},   {u"iPhone8,1", u"iPhone6s"},
    {u"iPhone8,2", u"iPhone6sPlus"},    {u"iPhone9,1", u"iPhone7"},       {u"iPhone9,3", u"iPhone7"},
    {u"iPhone9,2", u"iPhone7Plus"},     {u"iPhone9,4", u"iPhone7Plus"},   {u"iPhone8,4", u"iPhoneSE"},
    {u"iPhone10,1", u"iPhone8"},        {u"iPhone10,4", u"iPhone8"},      {u"iPhone10,2", u"iPhone8Plus"},
    {u"iPhone10,5", u"iPhone8Plus"},    {u"iPhone10,3", u"iPhoneX"},      {u"iPhone10,6", u"iPhoneX"},
    {u"iPhone11,2", u"iPhoneXS"},       {u"iPhone11,4", u"iPhoneXSMax"},  {u"iPhone11,6", u"iPhoneXSMax"},
    {u"iPhone11,8", u"iPhoneXR"},       {u"iPhone12,1", u"iPhone11"},     {u"iPhone12,3", u"iPhone11Pro"},
    {u"iPhone12,5", u"iPhone11ProMax"}, {u"iPhone12,8", u"iPhoneSE2"},    {u"iPhone13,2", u"iPhone12"},
    {u"iPhone13,1", u"iPhone12Mini"},   {u"iPhone13,3", u"iPhone12Pro"},  {u"iPhone13,4", u"iPhone12ProMax"},
    {u"iPhone14,5", u"iPhone13"},       {u"iPhone14,4", u"iPhone13Mini"}, {u"iPhone14,2", u"iPhone13Pro"},
    {u"iPhone14,3", u"iPhone13ProMax"}, {u"iPhone14,6", u"iPhoneSE3"},    {u"iPhone14,7", u"iPhone14"},
    {u"iPhone14,8", u"iPhone14Plus"},   {u"iPhone15,2", u"iPhone14Pro"},  {u"iPhone15,3", u"iPhone14ProMax"},
    {u"iPhone15,4", u"iPhone15"},       {u"iPhone15,5", u"iPhone15Plus"}, {u"iPhone16,1", u"iPhone15Pro"},
    {u"iPhone16,2", u"iPhone15ProMax"}, {u"iPhone17,3", u"iPhone16"},     {u"iPhone17,5", u"iPhone16e"},
    {u"iPhone17,4", u"iPhone16Plus"},   {u"iPhone17,1", u"iPhone16Pro"},  {u"iPhone17,2", u"iPhone16ProMax"},
};

} // namespace

QString deviceModel(QStringView machineIdentifier)
{
    // The match is exact and case-sensitive. `iPhone9,3` gives `iPhone7`, while `x86_64` or an
    // empty string ends up at the first row.
    const auto* model = std::ranges::find(models, machineIdentifier, &DeviceModel::machineIdentifier);
    return (model == std::end(models) ? models[0] : *model).name.toString();
}

QString machineIdentifier()
{
    utsname system{};
    return uname(&system) == 0 ? QString::fromLatin1(system.machine) : QString();
}

} // namespace kivo
