// The faces settled at start, handed from the child process that checks the
// fonts to the program: the same executable, so that a known face's design
// metrics are found again from its name rather than carried.
#include "platform/base/byte_record.h"
#include "platform/gdi/font_check.h"
#include "platform/gdi/internal/font_match.h"

namespace plat {

namespace {

// The highest fit byte ReadFace takes; a greater one fails the read before it is cast to FaceFit.
constexpr std::uint8_t kLastFit = std::uint8_t(FaceFit::Substitute);

// Takes the fields in the order SettledFacesToBytes puts them, so a field added to one must be
// added to the other in the same place. On false the face may be half filled, and the caller drops
// it.
bool ReadFace(RecordReader& reader, SettledFace& face)
{
    FaceFile& file = face.file;
    std::uint8_t fit = 0;
    bool designed = false;
    if (!reader.Get(face.style.name) || !reader.Get(face.style.bold) || !reader.Get(face.style.italic) ||
        !reader.Get(file.path) || !reader.Get(file.index) || !reader.Get(file.bold) || !reader.Get(file.italic) ||
        !reader.Get(file.widthScale) || !reader.Get(file.family) || !reader.Get(fit) || fit > kLastFit ||
        !reader.Get(designed))
        return false;
    file.fit = FaceFit(fit);
    if (designed) {
        // The lookup goes by the style asked for, not by the bold and italic of the file found. A
        // name unknown here fails the whole read, since the face would lack the metrics it was
        // settled with.
        const KnownFace* known = FindKnownFace(face.style.name);
        if (!known)
            return false;
        file.design = &known->standIn->Style(face.style.bold, face.style.italic);
    }
    return true;
}

}  // namespace

std::string SettledFacesToBytes()
{
    const std::vector<SettledFace> faces = SettledFaceFiles();
    RecordWriter writer;
    writer.Put(std::uint32_t(faces.size()));
    for (const SettledFace& face : faces) {
        const FaceFile& file = face.file;
        writer.Put(face.style.name);
        writer.Put(face.style.bold);
        writer.Put(face.style.italic);
        writer.Put(file.path);
        writer.Put(file.index);
        writer.Put(file.bold);
        writer.Put(file.italic);
        writer.Put(file.widthScale);
        writer.Put(file.family);
        writer.Put(std::uint8_t(file.fit));
        // Only whether there is a design goes across: the pointer is an address in this process
        // and would mean nothing in another.
        writer.Put(file.design != nullptr);
    }
    return writer.Bytes();
}

bool SettledFacesFromBytes(std::string_view bytes)
{
    RecordReader reader(bytes);
    std::uint32_t count = 0;
    if (!reader.Get(count))
        return false;
    // Faces gather here and are adopted only once all have been read and no bytes are left over,
    // so a failed read changes nothing.
    std::vector<SettledFace> faces;
    for (std::uint32_t i = 0; i < count; ++i) {
        SettledFace face;
        if (!ReadFace(reader, face))
            return false;
        faces.push_back(std::move(face));
    }
    if (!reader.AtEnd())
        return false;
    AdoptSettledFaceFiles(std::move(faces));
    return true;
}

}  // namespace plat
