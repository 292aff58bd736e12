// The entry point of the fuzz target of the command-line tool's JSON form, apart from the file
// readers' because it needs the tool's library.
#pragma once

#include <cstddef>
#include <cstdint>

namespace laytime::fuzz {

/// The input as the JSON document `laytime-cli make` reads, and, when it describes a
/// calculation or template, the file image make would write of it.
int FuzzJsonReader(const std::uint8_t* data, std::size_t size);

} // namespace laytime::fuzz
