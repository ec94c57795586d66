import { render, screen, waitFor } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { notices$, SYSTEM_ERROR_TEXT } from './notify.tsx';
import { ConfirmDialog, IRREVERSIBLE_QUESTION, useConfirm, type ConfirmRequest } from './confirm.tsx';

function Screen({ request }: { request: Omit<ConfirmRequest, 'title' | 'actionLabel'> }) {
  const confirm = useConfirm();
  return (
    <>
      <button
        onClick={() =>
          confirm.ask({
            title: 'Confirm Deletion',
            intro: 'You are about to delete the following company:',
            values: [
              { label: 'Company ID: ', value: 'C00001' },
              { label: 'Company Name: ', value: 'ACME' },
            ],
            question: IRREVERSIBLE_QUESTION,
            actionLabel: 'Delete Company',
            ...request,
          })
        }
      >
        Delete
      </button>
      <ConfirmDialog controller={confirm} />
    </>
  );
}

describe('ConfirmDialog', () => {
  it('shows the request and calls the service only from its action button', async () => {
    const user = userEvent.setup();
    const onConfirm = vi.fn().mockResolvedValue(undefined);
    render(<Screen request={{ onConfirm }} />);

    await user.click(screen.getByText('Delete'));
    expect(screen.getByText('Confirm Deletion')).toBeInTheDocument();
    expect(screen.getByText('Company ID:')).toBeInTheDocument();
    expect(screen.getByText('C00001')).toBeInTheDocument();
    expect(screen.getByText(IRREVERSIBLE_QUESTION)).toBeInTheDocument();
    expect(onConfirm).not.toHaveBeenCalled();

    await user.click(screen.getByRole('button', { name: 'Delete Company' }));
    expect(onConfirm).toHaveBeenCalledTimes(1);
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
  });

  it('Cancel closes without calling the service', async () => {
    const user = userEvent.setup();
    const onConfirm = vi.fn();
    const onCancel = vi.fn();
    render(<Screen request={{ onConfirm, onCancel }} />);
    await user.click(screen.getByText('Delete'));
    await user.click(screen.getByRole('button', { name: 'Cancel' }));
    expect(onConfirm).not.toHaveBeenCalled();
    expect(onCancel).toHaveBeenCalledTimes(1);
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
  });

  it('stays open when the action resolves to false, and a failing action still closes it', async () => {
    const user = userEvent.setup();
    const keep = vi.fn().mockResolvedValue(false);
    const { unmount } = render(<Screen request={{ onConfirm: keep }} />);
    await user.click(screen.getByText('Delete'));
    await user.click(screen.getByRole('button', { name: 'Delete Company' }));
    await waitFor(() => expect(keep).toHaveBeenCalled());
    expect(screen.getByRole('dialog')).toBeInTheDocument();
    unmount();

    const failing = vi.fn().mockRejectedValue(new Error('boom'));
    render(<Screen request={{ onConfirm: failing }} />);
    await user.click(screen.getByText('Delete'));
    await user.click(screen.getByRole('button', { name: 'Delete Company' }));
    await waitFor(() => expect(screen.queryByRole('dialog')).not.toBeInTheDocument());
    expect(notices$.get().map((n) => n.content)).toEqual([SYSTEM_ERROR_TEXT]);
    notices$.dismissAll();
  });
});
