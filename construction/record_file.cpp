/*
 * Writes a record's JSON to a file, or to standard output for "-", and refuses to overwrite a file
 * that does not begin like a record. Failures are thrown as rtl::Exception.
 */
#include "construction/record_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "platform/rtl/sysutils.h"

namespace tools {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

[[noreturn]] void Fail(const std::string& file, const std::string& what, int error) {
  throw rtl::Exception("cannot " + what + " \"" + rtl::Printable(file) +
                       "\": " + std::strerror(error));
}

// Whether the file may be replaced: it does not exist, is empty, or starts as a record does.
bool Replaceable(const std::string& file) {
  const File existing(std::fopen(file.c_str(), "rb"), std::fclose);
  if (!existing) return true;
  static constexpr char kStart[] = "{\"format\": \"quavenor-record\"";
  // One less than kStart leaves out its terminating zero, which the file does not contain. A file
  // that is shorter but not empty fails the length test below and is kept.
  char start[sizeof kStart - 1];
  const std::size_t read = std::fread(start, 1, sizeof start, existing.get());
  return read == 0 || (read == sizeof start && std::memcmp(start, kStart, sizeof start) == 0);
}

} // namespace

void WriteRecordFile(const std::string& json, const std::string& file) {
  if (file == "-") {
    if (std::fwrite(json.data(), 1, json.size(), stdout) != json.size() || std::fflush(stdout))
      Fail(file, "write the record to standard output", errno);
    return;
  }
  if (!Replaceable(file))
    throw rtl::Exception("\"" + rtl::Printable(file) +
                         "\" exists and is not a record: it is left as it is (give a new name, "
                         "such as one ending in .json)");
  // "wb" empties the file at once, so Replaceable has to be asked before this.
  File out(std::fopen(file.c_str(), "wb"), std::fclose);
  if (!out) Fail(file, "write", errno);
  if (std::fwrite(json.data(), 1, json.size(), out.get()) != json.size())
    Fail(file, "write", errno);
  // Buffered bytes may reach the disk only on closing, so its result counts as well; release()
  // keeps the pointer from closing the file twice.
  if (std::fclose(out.release()) != 0) Fail(file, "write", errno);
}

} // namespace tools
