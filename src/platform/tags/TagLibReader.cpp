// The TagLib reader: fields, property map and cover of MP3 (ID3v2) and MP4 files.
#include <taglib/attachedpictureframe.h>
#include <taglib/fileref.h>
#include <taglib/id3v2framefactory.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>
#include <taglib/tpropertymap.h>

#include <taglib/tfilestream.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Utf8.h"
#include "platform/io/RegularFile.h"
#include "platform/tags/ApeTexts.h"
#include "platform/tags/Id3v2Texts.h"
#include "platform/tags/MediaSniff.h"
#include "platform/tags/Mp4Texts.h"
#include "platform/tags/TagReader.h"

namespace platform {
namespace {

std::string Utf8(const TagLib::String& s) { return s.to8Bit(true); }

// A read-only stream that reads nothing more once a stop is asked. Seeks stop too: the C
// library reads the block a seek lands in, and TagLib's look for a frame seeks on through the
// whole file however little its reads give.
class StoppableStream final : public TagLib::FileStream {
  public:
    StoppableStream(int fd, const std::atomic<bool>* stop)
        : TagLib::FileStream(fd, /*openReadOnly=*/true), stop_(stop) {}
    TagLib::ByteVector readBlock(unsigned long length) override {
        if (Stopped()) return {};
        return TagLib::FileStream::readBlock(length);
    }
    void seek(long offset, Position p) override {
        if (!Stopped()) TagLib::FileStream::seek(offset, p);
    }

  private:
    bool Stopped() const { return stop_ && stop_->load(std::memory_order_relaxed); }
    const std::atomic<bool>* stop_;
};
// A text of the tags as the program gets it: bounded, whatever the file holds.
std::string TagText(const TagLib::String& s) { return FirstCodePoints(Utf8(s), kTagTextLimit); }
TagLib::String FromUtf8(const std::string& s) { return TagLib::String(s, TagLib::String::UTF8); }

// A regular file (a link to one followed) opened for reading, or -1 with error set. It is
// looked at before the open, so that a device is never opened, and through the descriptor
// after it; the open does not wait (a FIFO would wait for a writer), the reads then do.
int OpenForReading(const std::string& path, int& error) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        error = errno;
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    try {
        return OpenRegularFile(path).Release();
    } catch (const IOException& e) {
        error = e.ErrorNumber() ? e.ErrorNumber() : EIO;
        return -1;
    }
}

// The file kind by the name's end, as TagLib would choose it from a name; a stream made from a
// descriptor has none. audio: read the audio properties.
TagLib::FileRef RefOn(const std::string& path, TagLib::FileStream* stream, bool audio) {
    auto endsWith = [&](const char* end) {
        const size_t n = std::char_traits<char>::length(end);
        if (path.size() < n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(path[path.size() - n + i])) != end[i])
                return false;
        return true;
    };
    if (endsWith(".mp3"))
        return TagLib::FileRef(
            new TagLib::MPEG::File(stream, TagLib::ID3v2::FrameFactory::instance(), audio));
    if (endsWith(".mp4") || endsWith(".m4a")) return TagLib::FileRef(new TagLib::MP4::File(stream, audio));
    return TagLib::FileRef(stream, audio);
}

std::string Bytes(const TagLib::ByteVector& v) { return std::string(v.data(), v.size()); }

// The pictures in the order a cover is chosen from them: the front covers wherever they stand
// among the pictures (taggers often put a back cover or the artist first), then the others,
// each in tag order. An empty picture is none. most: stop after that many.
std::vector<std::string> ApicPictures(TagLib::MPEG::File& file, std::size_t most) {
    std::vector<std::string> pictures;
    TagLib::ID3v2::Tag* id3 = file.ID3v2Tag(false);
    if (!id3) return pictures;
    for (bool front : {true, false})
        for (TagLib::ID3v2::Frame* frame : id3->frameList("APIC")) {
            auto* picture = dynamic_cast<TagLib::ID3v2::AttachedPictureFrame*>(frame);
            if (!picture || picture->picture().isEmpty() ||
                (picture->type() == TagLib::ID3v2::AttachedPictureFrame::FrontCover) != front)
                continue;
            pictures.push_back(Bytes(picture->picture()));
            if (pictures.size() == most) return pictures;
        }
    return pictures;
}

std::vector<std::string> CovrPictures(TagLib::MP4::File& file, std::size_t most) {
    std::vector<std::string> pictures;
    TagLib::MP4::Tag* tag = file.tag();
    if (!tag || !tag->contains("covr")) return pictures;
    for (const TagLib::MP4::CoverArt& cover : tag->item("covr").toCoverArtList()) {
        if (cover.data().isEmpty()) continue;
        pictures.push_back(Bytes(cover.data()));
        if (pictures.size() == most) break;
    }
    return pictures;
}

class TagLibReader final : public TagReader {
  public:
    explicit TagLibReader(const std::string& path)
        : path_(path), ref_(path.c_str(), /*readAudioProperties=*/true) {
        RepairTexts();
    }
    // Through a stream opened for reading only: a file that is only read (the music folder's,
    // a drive's) is never opened for writing, so no folder watch sees it written, and its tags
    // are never saved.
    TagLibReader(const std::string& path, ReadOnly readOnly) : path_(path) {
        const int fd = OpenForReading(path, openError_);
        if (fd < 0) return;
        // TagLib would look through the whole of a file with no tag and no frame where they
        // begin, for one further on.
        const MediaStart start = SniffMediaFile(fd, path);
        if (start == MediaStart::Nothing) {
            ::close(fd);
            openError_ = ENODATA;
            std::fprintf(stderr,
                         "Zelvora: %s holds no tag and no audio where they begin; passed over "
                         "as unreadable\n",
                         path.c_str());
            return;
        }
        // The stream closes the descriptor once it holds it.
        stream_ = std::make_unique<StoppableStream>(fd, readOnly.stop);
        if (stream_->isOpen()) {
            // A tag with no audio after it: its tags, without the look for frames.
            ref_ = RefOn(path, stream_.get(), start == MediaStart::Media);
            RepairTexts();
        } else {
            ::close(fd);
            openError_ = EIO;
        }
    }

    bool HasTag() const override { return !ref_.isNull() && ref_.tag(); }
    std::string Title() const override { return HasTag() ? TagText(ref_.tag()->title()) : ""; }
    std::string Artist() const override { return HasTag() ? TagText(ref_.tag()->artist()) : ""; }
    std::string Album() const override { return HasTag() ? TagText(ref_.tag()->album()) : ""; }
    std::string Genre() const override { return HasTag() ? TagText(ref_.tag()->genre()) : ""; }
    int Year() const override {
        unsigned year = HasTag() ? ref_.tag()->year() : 0;
        return year > static_cast<unsigned>(INT_MAX) ? INT_MAX : static_cast<int>(year);
    }

    bool HoldsAudio() const override {
        if (ref_.isNull()) return false;
        if (dynamic_cast<TagLib::MP4::File*>(ref_.file())) return ref_.file()->isValid();
        const TagLib::AudioProperties* audio = ref_.audioProperties();
        if (!audio) return false;
        if (dynamic_cast<TagLib::MPEG::File*>(ref_.file()))
            return audio->lengthInMilliseconds() > 0 || audio->bitrate() > 0;
        return true;
    }

    Ref<Dictionary> Properties() const override {
        auto result = New<Dictionary>();
        if (ref_.isNull()) return result;
        const TagLib::PropertyMap map = ref_.file()->properties();
        for (const auto& [key, values] : map) {
            std::vector<std::string> texts;
            texts.reserve(values.size());
            for (const TagLib::String& v : values) texts.push_back(TagText(v));
            result->SetValue(Utf8(key), Variant(std::move(texts)));
        }
        return result;
    }

    std::string CoverArt() const override {
        std::vector<std::string> first = Pictures(1);
        return first.empty() ? std::string() : std::move(first.front());
    }
    std::vector<std::string> CoverArts() const override { return Pictures(SIZE_MAX); }

    void SetProperties(const Dictionary& entries) override {
        if (ref_.isNull()) throw IOException("The file's tags cannot be written.");
        // TagLib replaces the whole map, so start from what the file holds.
        TagLib::PropertyMap map = ref_.file()->properties();
        for (int i = 0; i < entries.KeyCount(); ++i) {
            const Variant& key = entries.Key(i);
            const Variant& value = entries.Value(key);
            TagLib::StringList list;
            if (value.GetType() == Variant::Type::TextList) {
                for (const std::string& s : value.TextListValue()) list.append(FromUtf8(s));
            } else {
                list.append(FromUtf8(value.StringValue()));
            }
            map.replace(FromUtf8(key.StringValue()), list);
        }
        ref_.file()->setProperties(map);
    }

    bool Save() override {
        if (ref_.isNull() || stream_) return false;
        bool saved;
        // Write only the tag kinds the file has (ID3v2 is made when needed); adding an ID3v1
        // tag the file never had would truncate every text to 30 bytes there.
        if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(ref_.file()))
            saved = mpeg->save(TagLib::MPEG::File::AllTags, TagLib::File::StripNone,
                               TagLib::ID3v2::v4, TagLib::File::DoNotDuplicate);
        else
            saved = ref_.file()->save();
        // TagLib may keep the last write in its stream buffer until the file is closed: close
        // it, so the file on disk is whole now, and read on from what was written.
        ref_ = TagLib::FileRef();
        ref_ = TagLib::FileRef(path_.c_str(), /*readAudioProperties=*/true);
        RepairTexts();
        return saved;
    }

    int OpenError() const noexcept override { return openError_; }

  private:
    void RepairTexts() {
        if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(ref_.file()); mpeg && mpeg->isValid()) {
            RepairId3v2Texts(*mpeg);
            RepairApeTexts(*mpeg);
        } else if (auto* mp4 = dynamic_cast<TagLib::MP4::File*>(ref_.file());
                   mp4 && mp4->isValid()) {
            RepairMp4Texts(*mp4);
        }
    }
    std::vector<std::string> Pictures(std::size_t most) const {
        if (ref_.isNull()) return {};
        if (auto* mpeg = dynamic_cast<TagLib::MPEG::File*>(ref_.file()))
            return ApicPictures(*mpeg, most);
        if (auto* mp4 = dynamic_cast<TagLib::MP4::File*>(ref_.file()))
            return CovrPictures(*mp4, most);
        return {};
    }

    std::string path_;
    int openError_ = 0;
    std::unique_ptr<TagLib::FileStream> stream_;  // before ref_, which reads from it
    TagLib::FileRef ref_;
};

}  // namespace

std::unique_ptr<TagReader> OpenTagLibReader(const std::string& path) {
    return std::make_unique<TagLibReader>(path);
}

std::unique_ptr<TagReader> OpenTagLibReader(const std::string& path, ReadOnly readOnly) {
    return std::make_unique<TagLibReader>(path, readOnly);
}

}  // namespace platform
