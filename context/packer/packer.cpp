// Build-time packer: turns the interface's output folder into C++ source holding the asset table
// (Brotli streams, script hashes, perfect hash) and, optionally, the decoded window icon.
//
//   velloran_packer --in DIR --out FILE.cpp [--table-fn NS::name] [--icon FILE --icon-fn NS::name]
//
// Any problem ends the packer with a message and exit code 1, so the build stops.
#include <brotli/encode.h>
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <openssl/evp.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "packing.hpp"
#include "velloran/asset_table.hpp"

namespace fs = std::filesystem;
using velloran::packer::PackedFile;

namespace {

// Throws rather than exits: main turns the exception into the message and exit code, and a worker
// thread in pack_folder can hold it back until the join.
[[noreturn]] void fail(const std::string& message) { throw std::runtime_error(message); }

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) fail("cannot open " + path.string());
  std::ostringstream buffer;
  buffer << in.rdbuf();
  // Tests the input stream only. Inserting an empty file sets failbit on buffer, which is no error
  // here: the result is then an empty string.
  if (in.bad()) fail("cannot read " + path.string());
  return std::move(buffer).str();
}

bool is_script(const fs::path& path) {
  const auto ext = path.extension().string();
  return ext == ".js" || ext == ".mjs";
}

bool is_text(const fs::path& path) {
  static const char* const kText[] = {".html", ".js", ".mjs", ".css", ".json", ".svg", ".txt", ".map"};
  const auto ext = path.extension().string();
  return std::any_of(std::begin(kText), std::end(kText), [&](const char* e) { return ext == e; });
}

std::string brotli(const std::string& plain, bool text) {
  std::string out(BrotliEncoderMaxCompressedSize(plain.size()), '\0');
  if (out.empty()) out.resize(16);
  // Goes in as the capacity of the buffer and comes back as the number of bytes written, which the
  // resize below cuts the string to.
  std::size_t out_len = out.size();
  const int ok = BrotliEncoderCompress(
      BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, text ? BROTLI_MODE_TEXT : BROTLI_MODE_GENERIC,
      plain.size(), reinterpret_cast<const std::uint8_t*>(plain.data()), &out_len,
      reinterpret_cast<std::uint8_t*>(out.data()));
  if (ok != BROTLI_TRUE) fail("Brotli compression failed");
  out.resize(out_len);
  return out;
}

std::string script_hash(const std::string& plain) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int digest_len = 0;
  if (EVP_Digest(plain.data(), plain.size(), digest, &digest_len, EVP_sha256(), nullptr) != 1)
    fail("SHA-256 failed");
  // Four characters for each started group of three bytes, plus the NUL that EVP_EncodeBlock
  // writes. A 32-byte digest needs 4 * 11 + 1 = 45; the call returns 44, so the resize drops the
  // NUL.
  std::string b64(4 * ((digest_len + 2) / 3) + 1, '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()), digest, digest_len);
  b64.resize(static_cast<std::size_t>(n));
  return "sha256-" + b64;
}

// Collects the files first, sorts them, then reads and compresses them in parallel. The result is
// in key order whichever thread finishes first.
std::vector<PackedFile> pack_folder(const fs::path& root) {
  std::error_code ec;
  if (!fs::is_directory(root, ec)) fail("input folder " + root.string() + " does not exist");

  std::vector<std::pair<std::string, fs::path>> files;
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::follow_directory_symlink, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) fail("cannot walk " + root.string() + ": " + ec.message());
    if (!it->is_regular_file(ec)) continue;
    const auto rel = fs::relative(it->path(), root, ec);
    if (ec) fail("cannot relate " + it->path().string() + " to " + root.string());
    // Keys start with a slash and use forward slashes, as request paths do: index.html in the root
    // becomes "/index.html".
    std::string key(1, '/');
    key += rel.generic_string();
    files.emplace_back(std::move(key), it->path());
  }
  // A failed start or increment turns the iterator into the end iterator, so the loop just stops;
  // without this test a partly walked folder would pass as complete.
  if (ec) fail("cannot walk " + root.string() + ": " + ec.message());
  if (files.empty()) fail("input folder " + root.string() + " holds no files");
  // Directory order is unspecified. Sorting by key gives the same entry order, and so the same
  // generated text, for the same files.
  std::sort(files.begin(), files.end());

  // Sized before the threads start, as is errors, so each worker writes only to the elements of
  // the index it claimed and no lock is needed.
  std::vector<PackedFile> packed(files.size());
  std::atomic<std::size_t> next{0};
  std::vector<std::string> errors(files.size());
  // Quality 11 is slow on the big bundles; spread the files over the cores.
  auto work = [&] {
    // fetch_add hands each index to exactly one worker; a worker ends when its number is past the
    // last file.
    for (std::size_t i; (i = next.fetch_add(1)) < files.size();) {
      try {
        const auto& [key, path] = files[i];
        const std::string plain = read_file(path);
        // Entry::plain_len is 32 bits wide, so a longer file could not be described in the table.
        if (plain.size() > UINT32_MAX) fail(path.string() + " is too large to pack");
        packed[i].key = key;
        packed[i].plain_len = plain.size();
        packed[i].compressed = brotli(plain, is_text(path));
        if (is_script(path)) packed[i].script_hash = script_hash(plain);
      } catch (const std::exception& e) {
        errors[i] = e.what();
      }
    }
  };
  // hardware_concurrency may return 0 when the count is unknown: 0 gives 1 thread, 8 gives 8, 64
  // gives 16.
  const unsigned n = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < n; ++t) pool.emplace_back(work);
  for (auto& t : pool) t.join();
  // Read only after all joins. The error reported is the first in key order, not the first that
  // happened.
  for (const auto& e : errors)
    if (!e.empty()) fail(e);
  return packed;
}

velloran::packer::DecodedIcon decode_icon(const fs::path& path) {
  GError* error = nullptr;
  GdkPixbuf* loaded = gdk_pixbuf_new_from_file(path.c_str(), &error);
  if (!loaded) {
    std::string message = "cannot decode icon " + path.string();
    if (error) {
      message += ": ";
      message += error->message;
      g_error_free(error);
    }
    fail(message);
  }
  // Returns a new pixbuf with an alpha channel; FALSE means no colour is turned transparent. The
  // loaded one can be released right after.
  GdkPixbuf* rgba = gdk_pixbuf_add_alpha(loaded, FALSE, 0, 0, 0);
  g_object_unref(loaded);
  if (!rgba || gdk_pixbuf_get_bits_per_sample(rgba) != 8 || gdk_pixbuf_get_n_channels(rgba) != 4)
    fail("icon " + path.string() + " is not 8-bit RGBA");
  velloran::packer::DecodedIcon icon;
  icon.width = gdk_pixbuf_get_width(rgba);
  icon.height = gdk_pixbuf_get_height(rgba);
  // Rows may be padded, so stride can exceed width * 4. Copying row by row leaves the padding out;
  // 256 by 205 pixels give 209920 bytes.
  const int stride = gdk_pixbuf_get_rowstride(rgba);
  const guchar* pixels = gdk_pixbuf_read_pixels(rgba);
  icon.rgba.reserve(static_cast<std::size_t>(icon.width) * icon.height * 4);
  for (int y = 0; y < icon.height; ++y)
    icon.rgba.append(reinterpret_cast<const char*>(pixels) + static_cast<std::ptrdiff_t>(y) * stride,
                     static_cast<std::size_t>(icon.width) * 4);
  // The pixels belong to the pixbuf, so it is released only after the last row is copied.
  g_object_unref(rgba);
  return icon;
}

void write_if_changed(const fs::path& path, const std::string& text) {
  std::error_code ec;
  if (fs::exists(path, ec)) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream old;
    old << in.rdbuf();
    if (old.str() == text) {
      // Same text: the content stays as it is and only the time moves to now, so a build that
      // compares times sees the output as newer than its inputs.
      fs::last_write_time(path, fs::file_time_type::clock::now(), ec);
      return;
    }
  }
  // Written beside the target and renamed over it, so a failed write leaves the previous output in
  // place.
  const fs::path tmp = path.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) fail("cannot write " + tmp.string());
    out << text;
    // Closing flushes the buffer, so the test after it also catches errors that show up only then,
    // such as a full disk.
    out.close();
    if (!out) fail("cannot write " + tmp.string());
  }
  fs::rename(tmp, path, ec);
  if (ec) fail("cannot rename " + tmp.string() + ": " + ec.message());
}

// Returns 2, which sets a bad command line apart from a failed run, which ends with 1.
int usage() {
  std::cerr << "usage: velloran_packer --in DIR --out FILE.cpp [--table-fn NS::name]"
               " [--icon FILE [--icon-fn NS::name]]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path in_dir, out_file, icon_file;
  std::string table_fn = "velloran::assets::packed_table";
  std::string icon_fn = "velloran::packed_icon";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Each option takes a value, so a last argument standing alone is an error. A repeated option
    // keeps its last value.
    if (i + 1 >= argc) return usage();
    const std::string value = argv[++i];
    if (arg == "--in") in_dir = value;
    else if (arg == "--out") out_file = value;
    else if (arg == "--table-fn") table_fn = value;
    else if (arg == "--icon") icon_file = value;
    else if (arg == "--icon-fn") icon_fn = value;
    else return usage();
  }
  if (in_dir.empty() || out_file.empty()) return usage();

  try {
    auto files = pack_folder(in_dir);
    // The layout's slots hold indexes into files, so files must keep its order until emit_source
    // has run.
    const auto layout = velloran::packer::build_perfect_hash(files);
    std::optional<velloran::packer::DecodedIcon> icon;
    if (!icon_file.empty()) icon = decode_icon(icon_file);
    const std::string source = velloran::packer::emit_source(files, layout, table_fn,
                                                            icon ? &*icon : nullptr, icon_fn);
    // Comes after packing, hashing and icon decoding, so a failure in those never touches the
    // output file.
    write_if_changed(out_file, source);
    std::size_t plain = 0, packed = 0;
    for (const auto& f : files) {
      plain += f.plain_len;
      packed += f.compressed.size();
    }
    std::cout << "velloran_packer: " << files.size() << " files, " << plain << " -> " << packed
              << " bytes" << (icon ? ", icon " + std::to_string(icon->width) + "x" +
                                         std::to_string(icon->height)
                                   : std::string())
              << "\n";
  } catch (const std::exception& e) {
    std::cerr << "velloran_packer: error: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
