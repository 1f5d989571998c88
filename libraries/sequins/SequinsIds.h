#pragma once
// Sequin and rhinestone dialogs: scheme editors, pickers, the sequence dialog, form and wrap-line choosers,
// the wrap-line definition and the machine sheet's device pages, and the messages of their commands.

// ---- Scheme editors ----


// ---- end of scheme editors ----

// ---- Pickers and the sequence dialog ----


// ---- end of pickers and the sequence dialog ----

// ---- Choosers, wrap-line definition and machine pages ----


// ---- end of choosers, wrap-line definition and machine pages ----
