/*
 * Makes small media files, pictures and tags for tests, and runs the GLib main loop against a
 * deadline. Sound and video come from GStreamer pipelines that RunPipeline drives to their end;
 * TagLib then opens the finished file to write tags and covers, so tagging needs a file that is
 * already there. Pictures are drawn into a pixbuf and encoded, or, for the black PNG, put together
 * chunk by chunk. Failed pipelines, encodings and tag saves are thrown as std::runtime_error.
 */
#include "support/MediaFixtures.h"

#include <unistd.h>

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gio/gio.h>
#include <gst/gst.h>
#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace support::media {
namespace {

// The static runs the start once per process; its result is kept, so after a failure each later
// call throws again.
void EnsureGst() {
    static const bool ok = gst_init_check(nullptr, nullptr, nullptr);
    if (!ok) throw std::runtime_error("GStreamer cannot start");
}

// Runs a pipeline description to its end, writing into path.
void RunPipeline(const std::string& description, const std::string& path) {
    EnsureGst();
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
    // The parser can return a pipeline and still set the error, so either sign counts as failure
    // and both objects are released.
    if (!pipeline || error) {
        std::string why = error ? error->message : "no pipeline";
        if (error) g_error_free(error);
        if (pipeline) gst_object_unref(pipeline);
        throw std::runtime_error("cannot build \"" + description + "\": " + why);
    }
    // Each description has to name its file sink "out". Setting the path as a property keeps it
    // out of the parsed text, where spaces or quotes would need escaping.
    GstElement* out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    g_object_set(out, "location", path.c_str(), nullptr);
    gst_object_unref(out);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    // Waits for the end of the stream, since mp4mux completes its file only then. A null message
    // means that 60 seconds passed first.
    GstMessage* msg = gst_bus_timed_pop_filtered(
        bus, 60 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    std::string failure;
    if (!msg) {
        failure = "timed out";
    } else if (GST_MESSAGE_TYPE(msg) == GST_MESSAGE_ERROR) {
        GError* e = nullptr;
        gst_message_parse_error(msg, &e, nullptr);
        failure = e ? e->message : "error";
        if (e) g_error_free(e);
    }
    if (msg) gst_message_unref(msg);
    gst_object_unref(bus);
    // An element must be back in the NULL state before its last reference goes. This also closes
    // the output file, so callers can open it again.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    if (!failure.empty()) throw std::runtime_error("making " + path + ": " + failure);
}

// Buffers of 1/10 s.
int Tenths(double seconds) { return std::max(1, static_cast<int>(std::lround(seconds * 10))); }

// Red rises from left to right and green from top to bottom, while tint shifts the blue. Only the
// low byte is kept: tint 100 gives 260, stored as 4. Tints 0 and 256 share blue 160, but the
// second adds 1 to green, so the pictures still differ. The caller owns the result, which Encode
// releases.
GdkPixbuf* Gradient(int width, int height, int tint) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    if (!pixbuf) throw std::runtime_error("no pixbuf");
    int stride = gdk_pixbuf_get_rowstride(pixbuf);
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Rows may be padded, so a row is found by the stride and not by width * 3.
            guchar* p = pixels + y * stride + x * 3;
            p[0] = static_cast<guchar>(255 * x / std::max(1, width - 1));
            p[1] = static_cast<guchar>(255 * y / std::max(1, height - 1) + (tint >> 8));
            p[2] = static_cast<guchar>(160 + tint);
        }
    return pixbuf;
}

// Encodes and releases the pixbuf.
std::string Encode(GdkPixbuf* pixbuf, const char* type) {
    gchar* buffer = nullptr;
    gsize size = 0;
    GError* error = nullptr;
    // The quality option belongs to the JPEG saver, so other types are saved without it.
    gboolean ok = std::string(type) == "jpeg"
                      ? gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, type, &error, "quality",
                                                  "90", nullptr)
                      : gdk_pixbuf_save_to_buffer(pixbuf, &buffer, &size, type, &error, nullptr);
    // Released before the result is looked at, so the throwing path does not leak it.
    g_object_unref(pixbuf);
    if (!ok) {
        std::string why = error ? error->message : "?";
        if (error) g_error_free(error);
        throw std::runtime_error(std::string("cannot encode ") + type + ": " + why);
    }
    std::string bytes(buffer, size);
    g_free(buffer);
    return bytes;
}

// TagLib reads a std::string as Latin-1 unless told otherwise, which would garble names outside
// ASCII.
TagLib::String U(const std::string& s) { return TagLib::String(s, TagLib::String::UTF8); }

bool IsPng(const std::string& bytes) { return bytes.rfind("\x89PNG", 0) == 0; }

// Changes only the file object in memory; the caller has to save it. The properties go last, so a
// TITLE among them wins over tags.title.
void ApplyTags(TagLib::File& file, TagLib::Tag& tag, const TrackTags& tags) {
    tag.setTitle(U(tags.title));
    tag.setArtist(U(tags.artist));
    tag.setAlbum(U(tags.album));
    tag.setGenre(U(tags.genre));
    tag.setYear(tags.year);
    if (tags.properties.empty()) return;
    // Starts from the current properties, because setProperties removes those the map lacks, among
    // them the fields set just above.
    TagLib::PropertyMap map = file.properties();
    for (const auto& [key, values] : tags.properties) {
        TagLib::StringList list;
        for (const std::string& v : values) list.append(U(v));
        map.replace(U(key), list);
    }
    file.setProperties(map);
}

// The CRC-32 that PNG chunks carry, worked out bit by bit. 0u - (crc & 1u) is all ones when the
// low bit is set and zero otherwise, so the polynomial is mixed in only for a set bit.
uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    // Taken as unsigned char: a signed byte above 0x7F would spread its sign over the upper bits
    // of crc.
    for (unsigned char b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// High byte first, as PNG stores its numbers: 300 becomes 00 00 01 2C.
std::string BigEndian(uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// The length counts the data alone, while the checksum covers type and data. The empty IEND
// therefore has length 0 but still a checksum over its four letters.
std::string PngChunk(const std::string& type, const std::string& data) {
    return BigEndian(uint32_t(data.size())) + type + data + BigEndian(Crc32(type + data));
}

}  // namespace

// Compresses the same zero row height times, so even a huge picture needs no full raster in
// memory. Width 10 makes a row of 31 bytes. The height must be at least 1, as it is the last row
// that finishes the compressed stream.
std::string MakeBlackPng(int width, int height) {
    GZlibCompressor* z = g_zlib_compressor_new(G_ZLIB_COMPRESSOR_FORMAT_ZLIB, 1);
    const std::string row(1 + 3 * std::size_t(width), '\0');  // filter byte, then RGB
    std::string idat;
    char out[65536];
    for (int y = 0; y < height; ++y) {
        const bool last = y == height - 1;
        std::size_t at = 0;
        // One call may take only part of the row or fill the output buffer first, so the loop goes
        // on from where the input was left.
        for (;;) {
            gsize read = 0, written = 0;
            GConverterResult r = g_converter_convert(
                G_CONVERTER(z), row.data() + at, row.size() - at, out, sizeof out,
                last ? G_CONVERTER_INPUT_AT_END : G_CONVERTER_NO_FLAGS, &read, &written, nullptr);
            idat.append(out, written);
            at += read;
            if (r == G_CONVERTER_ERROR) throw std::runtime_error("cannot compress a PNG");
            // An earlier row is done once it is taken in; the last one must go on until FINISHED,
            // because the compressor still holds output after its input is used up.
            if (r == G_CONVERTER_FINISHED || (!last && at == row.size())) break;
        }
    }
    g_object_unref(z);
    std::string header = BigEndian(uint32_t(width)) + BigEndian(uint32_t(height));
    // The length is given because the literal holds zero bytes, at the first of which a plain
    // conversion would stop.
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB
    return "\x89PNG\r\n\x1a\n" + PngChunk("IHDR", header) + PngChunk("IDAT", idat) +
           PngChunk("IEND", "");
}

std::string MakeSmallSvg() {
    return "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" "
           "height=\"10\"><rect width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>\n";
}

// Each group uses the one before it ten times, so the drawing grows tenfold with a level while the
// text grows by one line: 3 levels draw 10 * 10 * 10 = 1000 rectangles. With 0 levels the one
// rectangle of g0 is used directly.
std::string MakeNestedUseSvg(int levels) {
    std::string svg =
        "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
        "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"300\" height=\"300\">\n<defs>"
        "<g id=\"g0\"><rect width=\"3\" height=\"3\" fill=\"#204080\"/></g>\n";
    for (int level = 1; level <= levels; ++level) {
        const std::string before = "#g" + std::to_string(level - 1);
        svg += "<g id=\"g" + std::to_string(level) + "\">";
        for (int i = 0; i < 10; ++i)
            svg += "<use xlink:href=\"" + before + "\" x=\"" + std::to_string(i % 3) + "\"/>";
        svg += "</g>\n";
    }
    return svg + "</defs><use xlink:href=\"#g" + std::to_string(levels) + "\"/></svg>\n";
}

MediaScratch::MediaScratch() {
    // mkdtemp writes the real name over the X's, so the pattern has to be a string it can change.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zelvora-media-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
    dir_ = pattern;
    owner_ = ::getpid();
}

MediaScratch::~MediaScratch() {
    // A forked child that destroys its copy must not delete the folder its parent still uses.
    if (::getpid() != owner_) return;
    // The program's own background deletion may still be emptying a folder in it: an entry it
    // took first stops one pass, so go again.
    std::error_code ec;
    // Sleeps add up to 0.2 s at most (20 passes of 10 ms). After that the folder is left behind
    // without an exception, since errors go into ec.
    for (int pass = 0; pass < 20 && std::filesystem::exists(dir_, ec); ++pass) {
        std::filesystem::remove_all(dir_, ec);
        if (ec) ::usleep(10 * 1000);
    }
}

std::string MakeCoverJpeg(int width, int height, int tint) {
    return Encode(Gradient(width, height, tint), "jpeg");
}
std::string MakeCoverPng(int width, int height, int tint) {
    return Encode(Gradient(width, height, tint), "png");
}

std::string MakeSolidPicture(int width, int height, unsigned rgb, const char* format) {
    GdkPixbuf* pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    if (!pixbuf) throw std::runtime_error("no pixbuf");
    // The fill colour is RGBA, so the opaque alpha goes below the rgb: 0xFF0000 becomes
    // 0xFF0000FF.
    gdk_pixbuf_fill(pixbuf, (rgb << 8) | 0xFFu);
    return Encode(pixbuf, format);
}

// A buffer of 4410 samples lasts 0.1 s at 44100 Hz, so 0.2 s asks for 2 buffers; a length that
// rounds to none still gets one.
void MakeMp3(const std::string& path, double seconds) {
    RunPipeline("audiotestsrc num-buffers=" + std::to_string(Tenths(seconds)) +
                    " samplesperbuffer=4410 freq=440 ! audio/x-raw,rate=44100,channels=2 "
                    "! lamemp3enc target=bitrate bitrate=64 cbr=true ! id3v2mux "
                    "! filesink name=out",
                path);
}

void MakeMp3(const std::string& path, double seconds, const TrackTags& tags,
             const std::string& cover) {
    MakeMp3(path, seconds);
    TagMp3(path, tags, cover);
}

// Saves the tag as ID3v2.4 and strips the other kinds of tag. An empty cover leaves the pictures
// in the file alone, while a given one replaces them all.
void TagMp3(const std::string& path, const TrackTags& tags, const std::string& cover) {
    TagLib::MPEG::File file(path.c_str(), false);
    if (!file.isValid()) throw std::runtime_error("TagLib cannot open " + path);
    // With true the tag is created when the file has none, so the pointer can be used at once. It
    // belongs to file.
    TagLib::ID3v2::Tag* id3 = file.ID3v2Tag(true);
    ApplyTags(file, *id3, tags);
    if (!cover.empty()) {
        id3->removeFrames("APIC");
        auto* frame = new TagLib::ID3v2::AttachedPictureFrame;
        frame->setMimeType(IsPng(cover) ? "image/png" : "image/jpeg");
        frame->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
        frame->setPicture(TagLib::ByteVector(cover.data(), static_cast<unsigned>(cover.size())));
        // The tag takes over the frame and deletes it, hence the bare new.
        id3->addFrame(frame);
    }
    if (!file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v4,
                   TagLib::File::DoNotDuplicate))
        throw std::runtime_error("TagLib cannot save " + path);
}

void AddMp3Picture(const std::string& path, int pictureType, const std::string& picture) {
    TagLib::MPEG::File file(path.c_str(), false);
    if (!file.isValid()) throw std::runtime_error("TagLib cannot open " + path);
    auto* frame = new TagLib::ID3v2::AttachedPictureFrame;
    // The MIME type follows from the first bytes: what starts neither as PNG nor as RIFF is called
    // JPEG.
    frame->setMimeType(IsPng(picture)                    ? "image/png"
                       : picture.rfind("RIFF", 0) == 0 ? "image/webp"
                                                         : "image/jpeg");
    frame->setType(static_cast<TagLib::ID3v2::AttachedPictureFrame::Type>(pictureType));
    frame->setPicture(TagLib::ByteVector(picture.data(), static_cast<unsigned>(picture.size())));
    file.ID3v2Tag(true)->addFrame(frame);
    if (!file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v3,
                   TagLib::File::DoNotDuplicate))
        throw std::runtime_error("TagLib cannot save " + path);
}

// Picture and sound are counted apart: 2 s at 25 frames a second asks for 50 frames and 20 sound
// buffers. A rate below 1 is raised to 1, and there is at least one frame.
void MakeMp4(const std::string& path, double seconds, const TrackTags& tags,
             const std::string& cover, const VideoShape& shape) {
    const int fps = std::max(1, shape.fps);
    const int frames = std::max(1, static_cast<int>(std::lround(seconds * fps)));
    // The muxer is named so that both branches, picture and sound, can link to it with "mux.".
    RunPipeline(
        "mp4mux name=mux ! filesink name=out "
        "videotestsrc num-buffers=" +
            std::to_string(frames) + " pattern=smpte ! video/x-raw,width=" +
            std::to_string(shape.width) + ",height=" + std::to_string(shape.height) +
            ",framerate=" + std::to_string(fps) +
            "/1 "
            "! videoconvert ! x264enc speed-preset=ultrafast tune=zerolatency "
            "! h264parse ! mux. "
            "audiotestsrc num-buffers=" +
            std::to_string(Tenths(seconds)) +
            " samplesperbuffer=4410 ! audio/x-raw,rate=44100,channels=2 "
            "! audioconvert ! voaacenc ! aacparse ! mux.",
        path);
    TagLib::MP4::File file(path.c_str(), false);
    if (!file.isValid()) throw std::runtime_error("TagLib cannot open " + path);
    ApplyTags(file, *file.tag(), tags);
    if (!cover.empty()) {
        TagLib::MP4::CoverArtList covers;
        covers.append(TagLib::MP4::CoverArt(
            IsPng(cover) ? TagLib::MP4::CoverArt::PNG : TagLib::MP4::CoverArt::JPEG,
            TagLib::ByteVector(cover.data(), static_cast<unsigned>(cover.size()))));
        // Sets the whole cover item, so the file ends up with this one cover.
        file.tag()->setItem("covr", covers);
    }
    if (!file.save()) throw std::runtime_error("TagLib cannot save " + path);
}

// Has no sound track at all, rather than a quiet one. The rate is fixed at 10 frames a second so
// that Tenths counts frames: 1.5 s gives 15.
void MakeSilentMp4(const std::string& path, double seconds) {
    RunPipeline("mp4mux name=mux ! filesink name=out videotestsrc num-buffers=" +
                    std::to_string(Tenths(seconds)) +
                    " pattern=smpte ! video/x-raw,width=160,height=120,framerate=10/1 "
                    "! videoconvert ! x264enc speed-preset=ultrafast tune=zerolatency "
                    "! h264parse ! mux.",
                path);
}

void WriteShortMp3(const std::string& path) {
    // Encoded on the first call and kept as bytes, so later calls only write a file. If the making
    // throws, the static stays unset and the next call tries again.
    static const std::string bytes = [] {
        MediaScratch scratch;
        std::string made = scratch.Path("short.mp3");
        MakeMp3(made, 0.2);
        std::ifstream in(made, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    WriteTextFile(path, bytes);
}

// Joins the tag byte by byte: a header of ten bytes, then each frame behind ten bytes of its own.
// Frame ids are written as given and need four characters for that layout to hold.
std::string Id3v2Tag(int version, const std::vector<Id3v2Frame>& frames) {
    // Four bytes, high one first, holding 7 bits each when syncsafe and 8 otherwise: 300 gives 00
    // 00 02 2C or 00 00 01 2C.
    auto size = [](std::size_t n, bool syncsafe) {
        std::string bytes(4, '\0');
        for (int i = 3; i >= 0; --i, n >>= syncsafe ? 7 : 8)
            bytes[i] = static_cast<char>(n & (syncsafe ? 0x7F : 0xFF));
        return bytes;
    };
    std::string body;
    for (const Id3v2Frame& f : frames)
        body += f.id + size(f.body.size(), version >= 4) + '\0' +
                static_cast<char>(f.formatFlags) + f.body;
    // The tag's size is syncsafe in each version, unlike the frame sizes, and leaves out these ten
    // header bytes.
    return std::string("ID3") + static_cast<char>(version) + '\0' + '\0' + size(body.size(), true) +
           body;
}

void WriteMp3WithTag(const std::string& path, const std::string& tag) {
    static const std::string audio = [] {
        MediaScratch scratch;
        std::string made = scratch.Path("untagged.mp3");
        MakeMp3(made, 0.2);
        {
            // Strips what tags the pipeline wrote, so the given one stands alone. The inner scope
            // closes the file before it is read back.
            TagLib::MPEG::File file(made.c_str(), false);
            file.strip(TagLib::MPEG::File::AllTags);
        }
        std::ifstream in(made, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    WriteTextFile(path, tag + audio);
}

// Binary mode keeps the bytes as they are, which the MP3 writers above rely on. An existing file
// is replaced.
void WriteTextFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + path);
}

// Checks done before the time, so a condition that already holds succeeds even with a timeout of 0
// and runs no pass of the loop.
bool RunMainLoopUntil(const std::function<bool()>& done, int timeoutMs) {
    // Widened before the multiplication: 3000000 ms is 3000000000 microseconds, too much for an
    // int.
    gint64 end = g_get_monotonic_time() + static_cast<gint64>(timeoutMs) * 1000;
    while (!done()) {
        if (g_get_monotonic_time() >= end) return false;
        // Polls without blocking, so the deadline holds when nothing is pending.
        if (!g_main_context_iteration(nullptr, FALSE)) g_usleep(2000);
    }
    return true;
}

// The condition never holds, so the deadline alone ends the wait and the false result means
// nothing here.
void RunMainLoopFor(int ms) {
    RunMainLoopUntil([] { return false; }, ms);
}

}  // namespace support::media
