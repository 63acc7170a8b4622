// The WebAssembly core, instantiated from its compiled module with the few imports it has:
// texts cross into its memory as UTF-8 bytes, its outcomes come back as plain records there
// (web/module/WebCore.h), and the records it converts are read and written through the host.

const encoder = new TextEncoder();
// Records keep their bytes as they are, a leading byte order mark included.
const decoder = new TextDecoder('utf-8', { ignoreBOM: true });

const CODES = ['', 'invalid-amount', 'out-of-range', 'unknown-currency', 'invalid-option', 'out-of-memory',
               'internal-error'];
const ENOSYS = 52;

/** The core of `module` (a WebAssembly.Module) in an instance of its own, at once. */
export function instantiateCore(module) {
    return coreOver(imports => new WebAssembly.Instance(module, imports));
}

/** The same, instantiated asynchronously, as a browser's main thread prefers. */
export function instantiateCoreAsync(module) {
    return coreOver(imports => WebAssembly.instantiate(module, imports));
}

// The core over the instance that `instantiate` makes (or promises) with the core's imports.
function coreOver(instantiate) {
    let exports;
    let input = new Uint8Array(0);
    let inputAt = 0;
    let onRead = null;
    let outputChunks = [];
    const bytes = (pointer, length) => new Uint8Array(exports.memory.buffer, pointer, length);
    const words = () => new DataView(exports.memory.buffer);

    // The core touches no file and no environment; the C library's few calls for them are
    // answered as a system without them would answer.
    const imports = {
        env: {
            monvera_host_read(pointer, size) {
                const count = Math.min(size, input.length - inputAt);
                bytes(pointer, count).set(input.subarray(inputAt, inputAt + count));
                inputAt += count;
                onRead?.(inputAt, input.length);
                return count;
            },
            monvera_host_write(pointer, size) {
                outputChunks.push(bytes(pointer, size).slice());
            },
            emscripten_notify_memory_growth() {},
            __syscall_stat64: () => -ENOSYS,
            __syscall_rename: () => -ENOSYS,
            __syscall_unlink: () => -ENOSYS,
        },
        wasi_snapshot_preview1: {
            proc_exit(code) {
                throw new WebAssembly.RuntimeError(`the core ended with ${code}`);
            },
            environ_sizes_get(count, size) {
                words().setUint32(count, 0, true);
                words().setUint32(size, 0, true);
                return 0;
            },
            environ_get: () => 0,
            fd_write: () => ENOSYS,
            fd_close: () => 0,
            fd_seek: () => ENOSYS,
        },
    };
    const text = (pointer, length) => decoder.decode(bytes(pointer, length));

    function withBytes(data, use) {
        const pointer = exports.monvera_allocate(Math.max(data.length, 1));
        if (pointer === 0)
            throw new RangeError('the core is out of memory');
        try {
            bytes(pointer, data.length).set(data);
            return use(pointer, data.length);
        } finally {
            exports.monvera_release(pointer);
        }
    }

    // The arguments as the core takes them: each a 32-bit length and its bytes. Typing asks for
    // the same few sets again and again.
    const packedSets = new Map();
    function packed(argumentList) {
        const key = JSON.stringify(argumentList);
        let bytesOfSet = packedSets.get(key);
        if (!bytesOfSet) {
            if (packedSets.size >= 16)
                packedSets.clear();
            bytesOfSet = packedAnew(argumentList);
            packedSets.set(key, bytesOfSet);
        }
        return bytesOfSet;
    }

    function packedAnew(argumentList) {
        const encoded = argumentList.map(argument => encoder.encode(argument));
        const all = new Uint8Array(encoded.reduce((total, item) => total + 4 + item.length, 0));
        const view = new DataView(all.buffer);
        let at = 0;
        for (const item of encoded) {
            view.setUint32(at, item.length, true);
            all.set(item, at + 4);
            at += 4 + item.length;
        }
        return all;
    }

    function outcome(pointer) {
        const view = words();
        const field = index => view.getUint32(pointer + 4 * index, true);
        const code = CODES[field(0)] ?? 'internal-error';
        const errors = [];
        for (let i = 0, at = field(5); i < field(6); ++i, at += 12)
            errors.push({ record: view.getUint32(at, true),
                          message: text(view.getUint32(at + 4, true), view.getUint32(at + 8, true)) });
        return { code, message: code ? text(field(1), field(2)) : '', text: text(field(3), field(4)), errors };
    }

    let language = null;
    const core = {
        /** Messages and names in this language from now on ("hr", "bg-BG"); German for others. */
        useLanguage(tag) {
            if (tag !== language)
                withBytes(encoder.encode(tag), (pointer, length) => exports.monvera_use_language(pointer, length));
            language = tag;
        },
        /** One amount text with the command line's arguments: { code, message, text }. */
        convert(amount, argumentList) {
            return withBytes(packed(argumentList), (argumentsAt, argumentsLength) =>
                withBytes(encoder.encode(amount), (amountAt, amountLength) =>
                    outcome(exports.monvera_convert(amountAt, amountLength, argumentsAt, argumentsLength))));
        },
        /**
         * The records of `data` (UTF-8 bytes) as `monvera -k` converts them: { code, message,
         * errors, chunks }, the converted bytes in pieces; `progress(done, total)` after each read.
         */
        convertRecords(data, argumentList, progress = null) {
            input = data;
            inputAt = 0;
            onRead = progress;
            outputChunks = [];
            try {
                const result = withBytes(packed(argumentList), (pointer, length) =>
                    outcome(exports.monvera_convert_records(pointer, length)));
                return { ...result, chunks: outputChunks };
            } finally {
                input = new Uint8Array(0);
                onRead = null;
                outputChunks = [];
            }
        },
        /** `monvera --list`: [code, name, rate, year] for each currency. */
        currencies() {
            return outcome(exports.monvera_currencies()).text.split('\n').filter(line => line !== '')
                .map(line => line.split('\t'));
        },
        /** One of the catalogues' German texts in the language in use. */
        translate(german) {
            return withBytes(encoder.encode(german), (pointer, length) =>
                outcome(exports.monvera_translate(pointer, length))).text;
        },
        version() {
            const pointer = exports.monvera_version();
            return text(pointer, new Uint8Array(exports.memory.buffer).indexOf(0, pointer) - pointer);
        },
    };
    const started = instance => {
        exports = instance.exports;
        exports._initialize();
        return core;
    };
    const instance = instantiate(imports);
    return instance instanceof Promise ? instance.then(started) : started(instance);
}

/** The bytes of base64 text, as atob gives them, in node and in browsers alike. */
export function decodeBase64(base64) {
    const binary = atob(base64);
    const result = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; ++i)
        result[i] = binary.charCodeAt(i);
    return result;
}
