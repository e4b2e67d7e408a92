// Keeps the app library non-empty while app folders are being added.
