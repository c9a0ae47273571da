#include "Platform/Bundle/PropertyList.h"
#include "Tests/Fuzz/Fuzzer.h"

void kivo::test::fuzz(const QByteArray& input)
{
    parsePropertyList(input);
}
