#include "ui/DescriptionSource.h"

#include <QResource>

#include <cctype>

namespace quelt {

std::optional<std::string_view> ResourceDescriptionSource::find(std::string_view className) const
{
    // Class names are plain identifiers; anything else cannot name a description.
    for (char c : className)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return std::nullopt;
    // Stored uncompressed: the text is read in place, without a copy.
    const QResource resource(QStringLiteral(":/descriptions/") +
                             QString::fromLatin1(className.data(), qsizetype(className.size())) +
                             QStringLiteral(".dfm"));
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(resource.data()), std::size_t(resource.size()));
}

} // namespace quelt
