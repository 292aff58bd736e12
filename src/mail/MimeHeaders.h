// Header fields of an Internet message (RFC 5322) whose values may hold any text: encoded words
// (RFC 2047) for unstructured text and display names, encoded parameters (RFC 2231) for file
// names. Every field comes out as ASCII lines of at most 76 characters ending in CR LF.
#pragma once

#include <string>
#include <string_view>

namespace laytime {

/// The text as one header line may hold it: control characters (line breaks, tabs) become
/// blanks and ill-formed UTF-8 becomes U+FFFD, so no value can start a field of its own.
std::string CleanHeaderText(std::string_view text);

/// "Name: text" with CR LF. Short printable ASCII stays as it is; any other text (non-ASCII
/// letters, text that would not fit on one line, text that looks like an encoded word) is
/// written as UTF-8 encoded words on folded lines.
std::string UnstructuredField(std::string_view name, std::string_view text);

/// "Name: value" followed by the parameter, folded as needed, with CR LF: for example
/// ParameterField("Content-Disposition", "attachment", "filename", "Voyage 7.PDF"). A short
/// value of printable ASCII without quotes or backslashes is written quoted; any other in the
/// RFC 2231 form (filename*=UTF-8''...), split into numbered sections where it is long.
std::string ParameterField(std::string_view name, std::string_view value,
                           std::string_view attribute, std::string_view parameter);

/// "Name: address, address" with CR LF, from addresses separated by ";", each "name <address>"
/// or an address alone; empty when the list holds none. Names are quoted or encoded as their
/// letters need. Throws EMailError "Invalid email address: {entry}" for an entry whose address
/// is not a plain ASCII address with an "@".
std::string AddressField(std::string_view name, std::string_view addresses);

} // namespace laytime
