// Output of the current plot: printer, PNG picture, PDF document.
#pragma once

namespace Module1 {

void printer();
void saveplotpng();
void saveplotpdf();

} // namespace Module1
