#include "ui/DescriptionSource.h"

#include <QFile>

#include <cctype>

namespace quelt {

std::optional<std::string> ResourceDescriptionSource::find(std::string_view className) const
{
    // Class names are plain identifiers; anything else cannot name a description.
    for (char c : className)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_'))
            return std::nullopt;
    QFile file(QStringLiteral(":/descriptions/") + QString::fromLatin1(className.data(), qsizetype(className.size())) +
               QStringLiteral(".dfm"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), std::size_t(bytes.size()));
}

} // namespace quelt
