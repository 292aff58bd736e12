/*
 * Compares template settings by writing each into a settings block in the current template file
 * format and comparing the two byte sequences.
 */
#include "app/config/TemplateSettingsCompare.h"

#include "files/ByteWriter.h"
#include "files/LayItemIO.h"

namespace laytime {

namespace {

std::vector<std::uint8_t> SettingsBlock(const TTemplateSettings& settings) {
  TByteWriter writer;
  WriteSettingsBlock(writer, settings, TRecordFormat{TFileKind::Template, SubVersion::Current});
  return writer.Bytes();
}

} // namespace

bool SameTemplateSettings(const TTemplateSettings& a, const TTemplateSettings& b) {
  return SettingsBlock(a) == SettingsBlock(b);
}

} // namespace laytime
