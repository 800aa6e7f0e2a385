#include "settings/setup_file.h"

#include "core/file_probe.h"

namespace talact {

Loaded<std::string> ReadSetupFile(FileSystem& files, FileChannel& channel,
                                  std::string_view dos_name) {
  ProbedFile probed = FileProbe(files, channel, dos_name);
  Loaded<std::string> text;
  text.path = std::move(probed.path);
  if (!probed.present) return text;
  channel.OpenFound(text.path);
  text.emplace(channel.ReadText());
  channel.Close();
  return text;
}

FieldReader SetupReader(std::string_view bytes, std::string_view origin) {
  // Editors on Windows may start a file saved as UTF-8 with a byte-order mark.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  return {bytes, origin};
}

}  // namespace talact
