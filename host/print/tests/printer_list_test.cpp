// The printers as the print forms list them: an enumeration that finds none is an empty
// list, not a failure.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/print/printer_list.h"
#include "platform/print/printer_catalog.h"
#include "platform/print/winspool.h"

namespace {

TEST(PrinterList, NoPrinterIsAnEmptyListAndTheLocalOnesAreListed) {
    // Without a print server this machine has no connected printer: the sizing call answers
    // 0 bytes and succeeds.
    const auto connected = host::print::PrinterNamesOf(PRINTER_ENUM_CONNECTIONS);
    ASSERT_TRUE(connected.has_value()) << "no printer is no failure";
    EXPECT_TRUE(connected->empty());

    const auto local = host::print::PrinterNamesOf(PRINTER_ENUM_LOCAL);
    ASSERT_TRUE(local.has_value());
    EXPECT_NE(std::find(local->begin(), local->end(), platform::print::kPdfPrinterName), local->end());
}

} // namespace
