// libFuzzer target for the household file reader: a file the user opens can hold anything.
//
// Properties checked on every input:
//  - no crash, no undefined behaviour, no exception;
//  - all or nothing: either a household and no message, or no household and one message that
//    names the file;
//  - a household read is one the writer accepts, and writing it and reading that back gives the
//    same household and the same bytes again.
#include "household/household_file.h"
#include "support/household_sample.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const char* property, const QByteArray& detail) {
    std::fprintf(stderr, "propietat violada: %s\n%s\n", property, detail.constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const household::HouseholdSchema schema = testsupport::screensSchema();
    const QString name = QStringLiteral("fuzz.quotamira");
    const QByteArrayView bytes(data, qsizetype(size));
    const household::ReadResult read = household::parseHousehold(bytes, schema, name);
    if (!read) {
        if (read.error.isEmpty() || !read.error.contains(name))
            fail("a refusal names the file", read.error.toUtf8());
        return 0;
    }
    if (!read.error.isEmpty()) fail("a household comes without a message", read.error.toUtf8());
    const QString problem = household::householdProblem(*read.household, schema);
    if (!problem.isEmpty()) fail("what was read can be written", problem.toUtf8());
    const QByteArray written = household::householdToJson(*read.household);
    const household::ReadResult again = household::parseHousehold(written, schema, name);
    if (!again || !(*again.household == *read.household)) fail("written and read back is the same", written);
    if (household::householdToJson(*again.household) != written)
        fail("the same household, the same bytes", written);
    return 0;
}
