// SPDX-License-Identifier: LGPL-2.1-or-later
#include "kit/model/DescriptionSource.h"

#include <QResource>

namespace quelt {

std::optional<std::string_view> ResourceDescriptionSource::find(std::string_view className) const
{
    // Class names are plain ASCII identifiers, whatever the locale; anything else cannot name a description.
    for (char c : className)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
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
