// The host's side of the core (WebCore.h): imports that JavaScript gives the module when it
// instantiates it (web/js/core.mjs).
mergeInto(LibraryManager.library, {
    monvera_host_read: function () {},
    monvera_host_write: function () {},
});
