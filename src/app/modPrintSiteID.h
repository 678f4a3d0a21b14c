#pragma once
// The printed site sheet: a title, the labelled site values, the legal
// description and the comments, which may run onto continuation pages.
#include "model/modSiteID.h"

class Surface;

namespace modPrintSiteID {

// Prints the sheet of the site window's current values on the program's printer
// and ends the document. A failure abandons the document and ends with an
// "ERROR" box.
void PrintSiteID();
// The same on any surface, for the given values.
void PrintSiteID(Surface& p, const modSiteID::SiteIDValues& v);

// The parts of the sheet; PrintSiteID sets the margins and fonts they rely on.
void PrintSiteIDTitle(Surface& p);
void PrintSiteIDBlock(Surface& p, const modSiteID::SiteIDValues& v);
void PrintLegalDescription(Surface& p, const modSiteID::SiteIDValues& v);
void PrintSiteIDComments(Surface& p, const modSiteID::SiteIDValues& v);

}  // namespace modPrintSiteID
