#pragma once
// The background picture: read once at start-up into image 14 and fitted into 584 x 404.

// Loads the configured background from the data folder's "pics\" folder; when it is missing or
// unusable, the built-in picture stands in and the setting reads as the fallback text for the run.
void load_background();
