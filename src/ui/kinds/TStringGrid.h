#pragma once

#include "ui/kinds/Windowed.h"

#include <QTableView>

namespace quelt {

// A table of text cells (being written).
class TStringGrid : public Windowed<QTableView> {
public:
    TStringGrid(const desc::KindInfo& kind, QWidget* parent) : Windowed<QTableView>(kind, parent) {}
    bool usesArrowKeys() const override { return true; }
    void applySetting(std::string_view name, const desc::Value& v) override
    {
        if (name.substr(0, 7) == "Default" || name == "ColCount" || name == "RowCount" || name == "FixedCols" ||
            name == "FixedRows" || name == "GridLineWidth" || name == "ScrollBars" || name == "Options" ||
            name == "BorderStyle")
            return;
        Control::applySetting(name, v);
    }
};

} // namespace quelt
