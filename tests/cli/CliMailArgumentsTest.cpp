// The arguments of `laytime-cli mail`; the drafts themselves are checked by Python's MIME parser
// (tests/mail/check_mail_drafts.py).
#include "cli/CliApp.h"

#include <gtest/gtest.h>

#include <sstream>

namespace laytime::cli {
namespace {

// One row of the table: the test name the generator at the end of the instantiation gives the
// case, the command line without `--defaults`, and the reason the error output must contain.
struct TMailArguments {
  const char* Name;
  std::vector<std::string> Arguments;
  const char* Message;
};

// Plain parameterized suite without the CliTest fixture, since no case reaches a file: each
// command line is refused while its arguments are parsed.
class MailArgumentsTable : public ::testing::TestWithParam<TMailArguments> {};

TEST_P(MailArgumentsTable, ExitTwoWithTheReason) {
  std::vector<std::string> arguments = GetParam().Arguments;
  // `--defaults` goes last, after the case's own options, so the built-in settings apply and no
  // stored settings of the user can change the outcome.
  arguments.push_back("--defaults");
  std::ostringstream out;
  std::ostringstream err;
  // Exit status 2 is the status of a usage error.
  EXPECT_EQ(RunCli(arguments, out, err), 2);
  // The message is searched for after the tool's prefix, so extra text such as a usage summary
  // around it does not fail the case.
  EXPECT_NE(err.str().find(std::string("laytime-cli: ") + GetParam().Message), std::string::npos)
      << err.str();
  // A refused command must write nothing to standard output.
  EXPECT_TRUE(out.str().empty());
}

// The lambda returns each row's Name, so a failing row is reported by that name rather than by its
// index.
INSTANTIATE_TEST_SUITE_P(
    Cases, MailArgumentsTable,
    ::testing::Values(
        TMailArguments{"NoContent",
                       {"mail", "a.ZQL", "-o", "d.eml"},
                       "mail needs --result, --calculation or --sof N"},
        TMailArguments{"NoDraft", {"mail", "a.ZQL", "--calculation"}, "mail needs -o DRAFT.eml"},
        TMailArguments{"TwoContents",
                       {"mail", "a.ZQL", "--result", "--sof", "0", "-o", "d.eml"},
                       "only one of --result, --calculation and --sof may be given"},
        TMailArguments{"PortNotANumber",
                       {"mail", "a.ZQL", "--sof", "-1", "-o", "d.eml"},
                       "--sof expects a port number 0, 1, ..., not \"-1\""},
        TMailArguments{"PartnerWithoutResult",
                       {"mail", "a.ZQL", "--calculation", "--partner", "1", "-o", "d.eml"},
                       "the option --partner does not belong to mail"},
        TMailArguments{"ContentOnAnotherCommand",
                       {"calc", "a.ZQL", "--result"},
                       "the option --result/--calculation/--sof does not belong to calc"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace laytime::cli
