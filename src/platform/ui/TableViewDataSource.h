#pragma once

#include "platform/ui/IndexPath.h"

#include <memory>

namespace zarvo::platform::ui {

class TableView;
class TableViewCell;

// Every call passes the table: one object may serve two tables.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;
    virtual int numberOfSections(TableView&) { return 1; }
    virtual int numberOfRows(TableView&, int section) = 0;
    // Asked only in the layout pass, for rows inside the visible bounds.
    virtual std::shared_ptr<TableViewCell> cellForRow(TableView&, IndexPath indexPath) = 0;
    virtual bool canMoveRow(TableView&, IndexPath) { return false; }
    // The person moved a row; the data follows it here.
    virtual void moveRow(TableView&, IndexPath, IndexPath) {}
};

} // namespace zarvo::platform::ui
