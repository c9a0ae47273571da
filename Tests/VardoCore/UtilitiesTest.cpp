#include "Tests/Support/Awaiting.h"
#include "VardoCore/VDAPIRequestHeadersBuilder.h"
#include "VardoCore/VDCrypto.h"
#include "VardoCore/VDDeviceModels.h"

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;
using namespace testing;

namespace kivo::test {
namespace {

TEST(VardoUtilities, DigestsMatchThePublishedVectorsAndStopAtAZeroByte)
{
    EXPECT_EQ(VDCrypto::hmacFromString(u"what do ya want for nothing?\0 more"_s, u"Jefe\0x"_s),
              u"5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"_s);
    EXPECT_EQ(VDCrypto::hmacFromString({}, {}),
              u"b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"_s);
    EXPECT_EQ(VDCrypto::md5FromString(u"abc\0d"_s), u"900150983cd24fb0d6963f7d28e17f72"_s);
}

TEST(VardoUtilities, APcKeepsItsMachineName)
{
    for (const auto& name : {u"x86_64"_s, u"i386"_s, u"riscv64"_s})
        EXPECT_EQ(VDDeviceModels::modelName(name), name);
    EXPECT_EQ(VDDeviceModels::modelName(u"iPhone13,2"_s), u"iPhone 12"_s);
}

TEST(VardoUtilities, BasicHeadersDescribeTheHostAndKeepItsId)
{
    const auto headers = VDAPIRequestHeadersBuilder().createBasicHeaders();
    const SystemInfo system;
    EXPECT_THAT(headers,
                UnorderedElementsAre(Pair(u"App-Version"_s, u"3.2.0"_s),
                                     Pair(u"Os-Version"_s, u"iOS/"_s + system.systemVersion()),
                                     Pair(u"Device-Version"_s, u"Apple/%1/%1"_s.arg(system.machineName())),
                                     Key(u"App-Id"_s)));
    EXPECT_THAT(headers.at(u"App-Id"_s).toStdString(), MatchesRegex("[0-9A-F-]{36}"));
    EXPECT_EQ(VDAPIRequestHeadersBuilder().createBasicHeaders(), headers);
}

} // namespace
} // namespace kivo::test
