#pragma once

#include "platform/ui/IndexPath.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "platform/ui/View.h"

#include <optional>

namespace zarvo::platform::ui {

class TableView;

enum class TableViewCellEditingStyle { None, Delete, Insert };

// A table's delegate also hears its scroll view's calls. Everything has a
// default, so a screen overrides only what it uses; every call passes the table.
class TableViewDelegate : public ScrollViewDelegate {
public:
    // Nothing means the table's rowHeight.
    virtual std::optional<float> heightForRow(TableView&, IndexPath) { return std::nullopt; }
    virtual void didSelectRow(TableView&, IndexPath) {}
    virtual TableViewCellEditingStyle editingStyle(TableView&, IndexPath) {
        return TableViewCellEditingStyle::Delete;
    }
    // A section's header view, asked in the layout pass when it comes into view.
    virtual ViewPtr viewForHeader(TableView&, int) { return nullptr; }
    // Nothing means no header.
    virtual std::optional<float> heightForHeader(TableView&, int) { return std::nullopt; }
};

} // namespace zarvo::platform::ui
