// The page's start and storage, run before the game's main: the save folder in IndexedDB (IDBFS), read back
// before the game starts and written back after each save, on page hide and every few seconds while something
// changed; one tab at a time through a Web Lock; the figures the page check reads.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  'use strict';
  const root = '/quillo';
  const lockName = 'quillo-game';
  const otherTab = 'the game is open in another tab';
  // Rewritten as they grow and read by nobody on the page (analytics, the replay every window game keeps): kept
  // in memory, never in the synced database.
  const unsynced = (path) => path.endsWith('/analytics.jsonl') || path.includes('/replays');

  const query = new URLSearchParams(location.search);
  // ?args=--seed%207 hands command-line options to the game (the page check fixes its seed this way).
  if (query.has('args')) Module.arguments = query.get('args').split(' ').filter((word) => word.length > 0);

  function showMessage(text) {
    const box = document.getElementById('quillo-message');
    if (box) {
      box.textContent = text;
      box.hidden = false;
    }
  }

  let dirty = false;
  let syncing = false;
  let again = false;
  let soon = 0;
  let holder = false;
  Module.quilloSyncs = 0;

  function sync() {
    if (!holder || !dirty) return;
    if (syncing) {
      again = true;
      return;
    }
    dirty = false;
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) {
        console.warn('quillo: the save folder was not written to IndexedDB: ' + error);
        dirty = true;
      } else {
        Module.quilloSyncs += 1;
      }
      if (again) {
        again = false;
        sync();
      }
    });
  }

  function changed(path) {
    if (typeof path !== 'string' || !path.startsWith(root + '/') || unsynced(path)) return;
    dirty = true;
    if (!soon) soon = setTimeout(() => { soon = 0; sync(); }, 200);
  }

  // The save path's writes end in a rename (an atomic file) or a close; both mark the folder for the next sync.
  function watchWrites() {
    const rename = FS.rename;
    FS.rename = function (from, to) {
      const result = rename.apply(this, arguments);
      changed(to);
      return result;
    };
    const unlink = FS.unlink;
    FS.unlink = function (path) {
      const result = unlink.apply(this, arguments);
      changed(path);
      return result;
    };
    const close = FS.close;
    FS.close = function (stream) {
      const written = stream && (stream.flags & 3) !== 0;
      const path = stream && stream.path;
      const result = close.apply(this, arguments);
      if (written) changed(path);
      return result;
    };
    const getLocalSet = IDBFS.getLocalSet;
    IDBFS.getLocalSet = (mount, callback) => getLocalSet(mount, (error, set) => {
      if (set) for (const path of Object.keys(set.entries)) if (unsynced(path)) delete set.entries[path];
      callback(error, set);
    });
  }

  function hidden() {
    if (soon) clearTimeout(soon);
    soon = 0;
    sync();
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    ENV.XDG_DATA_HOME = root + '/data';
    ENV.XDG_CONFIG_HOME = root + '/config';
    FS.mkdir(root);
    FS.mount(IDBFS, {}, root);
    watchWrites();
    addRunDependency('quillo-storage');
    const load = () => {
      holder = true;
      FS.syncfs(true, (error) => {
        if (error) console.warn('quillo: the save folder could not be read from IndexedDB: ' + error);
        Module.quilloStorageReady = performance.now();
        removeRunDependency('quillo-storage');
      });
    };
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    if (!navigator.locks) {
      load();
      return;
    }
    // The lock is held for the page's life. A second tab does not get it: it says so and waits, starting only
    // once the first tab is gone (a reload's new page waits the moment the old one takes to let go).
    const hold = (lock) => {
      const box = document.getElementById('quillo-message');
      if (box) box.hidden = true;
      load();
      return new Promise(() => {});
    };
    navigator.locks.request(lockName, {ifAvailable: true}, (lock) => {
      if (lock) return hold(lock);
      Module.quilloOtherTab = true;
      showMessage(otherTab);
      navigator.locks.request(lockName, hold);
      return undefined;
    });
  });

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') hidden();
  });
  window.addEventListener('pagehide', hidden);
  setInterval(sync, 2000);
  Module.quilloSyncing = () => syncing || dirty || soon !== 0;
  Module.quilloSync = () => {
    dirty = true;
    hidden();
  };
})();
