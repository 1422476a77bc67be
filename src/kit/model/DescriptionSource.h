// SPDX-License-Identifier: LGPL-2.1-or-later
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace quelt {

// Where window descriptions come from, looked up by the window's class name.
class DescriptionSource {
public:
    virtual ~DescriptionSource() = default;
    // The text stays valid as long as the source is not changed.
    virtual std::optional<std::string_view> find(std::string_view className) const = 0;
};

// The descriptions compiled into the program, read where they lie.
class ResourceDescriptionSource : public DescriptionSource {
public:
    std::optional<std::string_view> find(std::string_view className) const override;
};

// Descriptions held in memory; used to build windows from other texts.
class MapDescriptionSource : public DescriptionSource {
public:
    MapDescriptionSource() = default;
    explicit MapDescriptionSource(std::map<std::string, std::string, std::less<>> texts) : texts_(std::move(texts)) {}
    void set(std::string className, std::string text) { texts_[std::move(className)] = std::move(text); }
    void erase(std::string_view className)
    {
        if (auto it = texts_.find(className); it != texts_.end())
            texts_.erase(it);
    }
    std::optional<std::string_view> find(std::string_view className) const override
    {
        if (auto it = texts_.find(className); it != texts_.end())
            return std::string_view(it->second);
        return std::nullopt;
    }

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

} // namespace quelt
