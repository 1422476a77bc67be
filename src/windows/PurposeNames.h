#pragma once

namespace quelt {

// Names, for assistive technology, the controls that have neither a caption
// nor a captioned frame around them, by what they are for. Runs once the
// window set is built.
void namePurposes();

} // namespace quelt
