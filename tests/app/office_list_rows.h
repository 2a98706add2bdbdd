#pragma once

class TestDatabase;

namespace menu_forms {

// Over the office's bookings, parties and documents: the rows that leave no
// list or grid of the menu empty when it reads the office's whole history,
// so that a read which empties a list shows in what the list shows.
void addListedRows(const TestDatabase &t);

} // namespace menu_forms
