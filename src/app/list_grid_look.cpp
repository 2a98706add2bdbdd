/*
 * Gives a list grid its shared font and replaces only the Base colour of the palette it already
 * has.
 */
#include "app/list_grid_look.h"
#include "app/vb_colour.h"
#include "app/vb_grid.h"

QFont listGridFont()
{
    QFont font("Arial");
    font.setPointSizeF(8.25);
    return font;
}

void applyListGridLook(VbGrid *grid)
{
    grid->setFont(listGridFont());
    QPalette palette = grid->palette();
    palette.setColor(QPalette::Base, vbColour(kApprovedColour));
    grid->setPalette(palette);
}
