#pragma once

namespace vantor {

/// Opens the user record and, as configured, the packaged file list and the resource database. The first state
/// of the boot does this.
void OpenStores();

} // namespace vantor
